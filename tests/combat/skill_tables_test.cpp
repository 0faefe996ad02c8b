/*
 * Checks the skill and method tables for entries that would only fail later, in play. Each effect
 * string is parsed by building a skill_model from it, and the numbers it holds are compared with
 * the sizes of the tables they point into. Records are looked up by position, so each table must
 * list its ids in order from 0.
 */
#include <gmock/gmock.h>

#include "combat/fight_buff.hpp"
#include "combat/fight_place.hpp"
#include "combat/skill.hpp"
#include "combat/skill_model.hpp"
#include "combat/skill_system.hpp"
#include "core/textasset_datas.hpp"
#include "platform/numbers.hpp"

namespace qingya {
namespace {

const std::vector<ref<skill>>& skills() { return textasset_datas::records<ref<skill>>("skill"); }

// Building the model is already a check, as a malformed string throws and fails the test. In
// "8=0=0=0.5=0=10=6=1=0" value 1 is the 10, the status number, which must lie below the number of
// statuses.
void expect_sound_effect(const skill& owner, const std::string& effect) {
    const skill_model model(effect);
    if (model.id == model_id::add_status) {
        EXPECT_LT(model.value(1), count_of(textasset_datas::records<fight_buff>("fight_buff")));
    }
    if (model.id == model_id::open_realm) {
        EXPECT_LT(model.value(), count_of(textasset_datas::records<fight_place>("fight_place")));
    }
    // A talisman writes its power over every "1000", so a duration such as 1000000 would be garbled.
    if (contains(owner.s_class, skill_class::fulu)) {
        // A plain "1000" passes; one more zero behind it fails.
        EXPECT_FALSE(text::contains(effect, "10000"));
    }
}

TEST(skill_tables, every_usable_skill_has_effects_that_parse) {
    int position = 0;
    for (const ref<skill>& record : skills()) {
        SCOPED_TRACE(text::format("skill {0}", position));
        EXPECT_EQ(record->id, position++);
        // Passive skills may have no effects at all, usable ones need at least one.
        EXPECT_FALSE(record->can_use && record->models.empty());
        for (const std::string& effect : record->models) expect_sound_effect(*record, effect);
    }
}

TEST(skill_tables, every_method_opens_its_slots_and_has_room_for_what_it_teaches) {
    const auto& stage_texts = textasset_datas::records<std::vector<std::string>>("skill_system_update_text");
    int position = 0;
    for (const ref<skill_system>& method : textasset_datas::records<ref<skill_system>>("skill_system")) {
        SCOPED_TRACE(text::format("skill_system {0}", position));
        EXPECT_EQ(method->id, position++);
        EXPECT_EQ(stage_texts.at(method->id).size(), 5u);
        // Either no thresholds at all or one for each of the six stages.
        EXPECT_THAT(method->max_process.size(), testing::AnyOf(0u, 6u));
        for (int slot = 0; slot < count_of(method->skill_slots); ++slot) {
            // The flag on a slot and the list of locked slots must agree in both directions.
            EXPECT_EQ(method->skill_slots[slot].is_lock, contains(method->lock_skill_slot, slot)) << "slot " << slot;
        }
        // Locked slots count too: it is enough that some slot has a fitting class. An id outside
        // the skill table throws at the lookup.
        for (const auto& [id, level] : method->lock_skill) {
            const ref<skill> taught = skills().at(id);
            EXPECT_TRUE(any_of(method->skill_slots, [&](const skill_slot& slot) { return slot.can_add_skill(taught); }))
                << taught->name;
        }
        // A negative x stands for a method without a divine ability.
        if (method->shentong.x >= 0) {
            EXPECT_EQ(skills().at(to_int(method->shentong.x))->type, skill_type::shentong);
        }
    }
}

}  // namespace
}  // namespace qingya
