// Which skills a combatant takes into battle.

#include <array>

#include "combat/fight_character.hpp"
#include "combat/skill.hpp"
#include "combat/skill_system.hpp"
#include "core/character.hpp"
#include "core/data_keys.hpp"
#include "core/ids/method.hpp"
#include "core/ids/skill.hpp"
#include "core/item.hpp"
#include "platform/numbers.hpp"
#include "platform/text.hpp"

namespace qingya {
namespace {

// add_gear_skill gives these skills the rank of the item that grants them. Other skills granted by
// gear keep the rank they were created with.
constexpr std::array ranked_by_item = {skill_ids::shoot, skill_ids::sword_spirit, skill_ids::summon_tree_sprite};
constexpr std::array silk_attacks = {skill_ids::silk_strangle, skill_ids::silk_needle, skill_ids::sky_net};

// A skill without models is left as it is, so callers need not check for an empty list first.
void rewrite_first_effect(skill& sk, const std::string& old_text, const std::string& new_text) {
    if (!sk.models.empty()) sk.models.front() = text::replace_all(sk.models.front(), old_text, new_text);
}

// The number of sprites comes from use_value() and goes into both the text and the first model, so
// the two agree: with 3, the text says 3只 and =1= becomes =3=. The cost is ten times the numeric
// rank. The replacements look for exact strings in the skill's data, so a change of wording there
// must be made here too.
void fit_tree_summon(skill& sk, const item& gear) {
    sk.info = text::replace_all(sk.info, "召唤小树妖1只", text::format("召唤小树妖{0}只", gear.use_value()));
    sk.mp = static_cast<int>(gear.rank) * 10.f;
    rewrite_first_effect(sk, "=1=", text::format("={0}=", gear.use_value()));
}

void add_gear_skill(fight_character& fc, const ref<item>& gear) {
    if (!gear || !gear->contains_data(item_key::granted_skill)) return;
    const ref<skill> added = fc.add_new_skill(to_int(gear->get_data(item_key::granted_skill)));
    if (contains(ranked_by_item, added->id)) added->rank = gear->rank;
    if (added->id == skill_ids::summon_tree_sprite) fit_tree_summon(*added, *gear);
}

void add_equipment_skills(fight_character& fc) {
    const character& owner = *fc.base_character;
    add_gear_skill(fc, owner.zhuangbei);
    add_gear_skill(fc, owner.weapon);
    if (owner.weapon && owner.weapon->contains_data(item_key::sword_spirit)) fc.add_new_skill(skill_ids::sword_spirit);
    add_gear_skill(fc, owner.fabao);
}

// At most one web is added, and tough_silk wins when the method has both silks. The sky_net
// rewrite comes last because it works on the first model, which is the web just added if the
// attack had no model of its own.
void add_web(skill& attack, const skill_system& method) {
    if (method.contains_skill(skill_ids::tough_silk)) {
        attack.models.push_back("8=0=0=1=0=10=6=1=0");
    } else if (method.contains_skill(skill_ids::spider_silk)) {
        attack.models.push_back("8=0=0=1=0=10=3=1=0");
    }
    if (attack.id == skill_ids::sky_net) rewrite_first_effect(attack, "8=0", "8=3");
}

void add_slotted_skills(fight_character& fc, const skill_system& method) {
    for (int index = 0; index < count_of(method.skill_slots); ++index) {
        const int id = method.skill_slots[index].skill_id;
        // A negative id marks an empty slot. The index still advances, so slot_index stays the
        // real position in the method.
        if (id < 0) continue;
        const ref<skill> added = fc.add_new_skill(id);
        added->slot_index = index;
        if (contains(silk_attacks, id)) add_web(*added, method);
        // True only for a sword skill in the last unlocked slot of sword_body. Its cost then grows
        // by a tenth for each step of sword_run(): a run of 3 multiplies it by 1.3.
        const bool ends_sword_run = method.id == method_id::sword_body && index + 1 == method.unlocked_slot_count() &&
                                    added->has_class(skill_class::sword);
        if (ends_sword_run) added->mp *= 1 + 0.1f * method.sword_run();
    }
}

// shentong.x holds the skill's id, negative when there is none, and shentong.y the method level
// from which it is available.
void add_divine_ability(fight_character& fc, const skill_system& method) {
    if (method.shentong.x < 0 || method.shentong.y > method.level) return;
    const ref<skill> ability = fc.add_new_skill(to_int(method.shentong.x));
    if (method.id == method_id::basic_body && method.level >= 5) ability->mp = 0;
}

}  // namespace

// Clearing the list first makes this a full rebuild, so a second call does not pile skills up. A
// method with a negative id stands for having none: extra and equipment skills are still added,
// slots and the divine ability are not. calculate_base_value reads the resulting list, so this has
// to run before it.
void fight_character::init_process_skill() {
    name = base_character->name;
    skill_list.clear();
    for (const int id : base_character->extra_skill) add_new_skill(id);
    add_equipment_skills(*this);

    const ref<skill_system> current = method();
    if (current->id < 0) return;
    add_slotted_skills(*this, *current);
    add_divine_ability(*this, *current);
}

}  // namespace qingya
