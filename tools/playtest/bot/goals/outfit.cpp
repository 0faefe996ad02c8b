// The method, the skills in its slots, and the things in the bag.
#include <limits>

#include "activities/loadout.hpp"
#include "combat/skill.hpp"
#include "combat/skill_system.hpp"
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/ids/skill.hpp"
#include "core/item.hpp"
#include "platform/text.hpp"
#include "playtest/bot/goals/goal.hpp"
#include "playtest/bot/policies/policy.hpp"
#include "playtest/bot/senses.hpp"
#include "world/data_manager.hpp"

namespace qingya::playtest {
namespace {

// Changes whenever there may be something new to put on.
int arts_known() {
    const character& me = *game().player;
    const ref<skill_system> method = loadout::method();
    // One sum stands for three things, so a new skill, a new method or a gained level each change
    // it: 4 skills, 2 methods and level 3 make 9, and one more skill makes 10. No method counts as
    // level 0.
    return count_of(me.skill_library) + count_of(me.skill_system_library) + (method ? method->level : 0);
}

// Zero is kept for what the character could not pay for even at full mp, so anything affordable
// beats it. Being usable outweighs one rank but not two: rank 2 and usable gives 8, rank 3 and not
// usable gives 7.
int worth(const skill& art) {
    if (art.get_mp() > game().player->max_mp) return 0;
    return 1 + 2 * static_cast<int>(art.rank) + (art.can_use ? 3 : 0);
}

// A required track is worth as much as five levels: at equal rank, level 3 with one scores 16
// against 14 for level 7 without.
int worth(const skill_system& method) {
    return 2 * method.level + static_cast<int>(method.rank) + (method.need_pr == pr_type::none ? 0 : 10);
}

void choose_method(bot& b) {
    const std::vector<ref<skill_system>> spare = loadout::spare_methods(true);
    const ref<skill_system> held = loadout::method();
    // A sprite that already has a method keeps it. The test for an empty list also guards back()
    // and max() below.
    if (spare.empty() || (held && game().player->is_sprite())) return;
    // The newest is the one that a story has just handed over.
    const bool tries_newest = b.on_whim();
    const ref<skill_system> wanted =
        tries_newest ? spare.back() : std::ranges::max(spare, {}, [](const auto& each) { return worth(*each); });
    // A tie keeps the held method, which spares a pointless swap. The newest one skips this test
    // and may replace a better method.
    if (held && !tries_newest && worth(*wanted) <= worth(*held)) return;
    if (b.tap("已学心法")) b.drag(wanted->name, "心法槽");
}

bool is_for_hunting(int id) { return id == skill_ids::hunting || id == skill_ids::web_hunting; }

// A method must be held, since its slots are read here. arrange_loadout makes sure of that first.
void fill_slot(bot& b, int slot) {
    const std::vector<ref<skill>> spare = loadout::spare_skills_for(slot);
    if (spare.empty()) return;
    // Slots count from 0 but their names on screen from 1, so slot 0 is dragged to the name ending
    // in 1.
    const std::string slot_name = text::format("技能插槽预制体{0}", slot + 1);
    const int held = loadout::method()->skill_slots.at(slot).skill_id;
    // The first slot is kept for an attack.
    const ref<skill> hunting = find_first(spare, [](const ref<skill>& each) { return is_for_hunting(each->id); });
    // A hunting skill stays where it is, whatever the others are worth. The next line puts one
    // into a later slot without comparing either.
    if (is_for_hunting(held)) return;
    if (hunting && slot > 0) return void(b.drag(hunting->name, slot_name));
    const ref<skill> wanted =
        b.on_whim() ? b.luck.pick(spare) : std::ranges::max(spare, {}, [](const auto& each) { return worth(*each); });
    // A negative id marks an empty slot, which takes any skill, and it must be ruled out before
    // the lookup. Even a pick made on a whim has to be worth more than the held skill.
    if (held >= 0 && worth(*wanted) <= worth(*skill::get_skill_by_id(held))) return;
    b.drag(wanted->name, slot_name);
}

// Matches by type over the five worn places. Null means that nothing of this type is worn, so
// is_useful lets any untried piece in.
ref<item> worn_in_place_of(const item& entry) {
    const character& me = *game().player;
    return find_first(std::vector{me.chest, me.weapon, me.zhuangbei, me.fabao, me.mounts},
                      [&](const ref<item>& worn) { return worn && worn->type == entry.type; });
}

// The key is the name, so entries with the same name share one trial.
std::string tried_key(const item& entry) { return "used " + entry._name(); }

bool is_useful(bot& b, const item& entry) {
    if (!entry.can_use || b.purpose.keeps(entry)) return false;
    const bool is_untried = !b.notes.contains(tried_key(entry));
    if (entry.is_equipment()) {
        const ref<item> worn = worn_in_place_of(entry);
        // Price stands for quality. At an equal price the worn piece stays, and a piece is tried
        // only once even if putting it on failed.
        return is_untried && (!worn || worn->price < entry.price);
    }
    const character& me = *game().player;
    // These may be used repeatedly, so the note of earlier trials does not count. Dandu must stay
    // under half its maximum: with a maximum of 100, 49 still allows one and 50 does not.
    if (entry.type == item_type::danyao)
        return entry.income == item_income::good && senses::power_share() < 1 && 2 * me.dandu < me.max_dandu();
    // Everything else gets one trial. What has bad income is left to a daring temper, and lingbao
    // is not used up here.
    return is_untried && entry.type != item_type::lingbao && (entry.income != item_income::bad || b.temper.daring > 0);
}

std::vector<ref<item>> useful_items(bot& b) {
    return filter(game().player->this_bag->get_list(), [&](const ref<item>& entry) { return is_useful(b, *entry); });
}

}  // namespace

bool has_new_arts(bot& b) { return b.notes["arts known"] != arts_known(); }

void arrange_loadout(bot& b) {
    // Noted before any screen is opened: if a press fails, has_new_arts would otherwise ask for
    // the same thing again at once.
    b.notes["arts known"] = arts_known();
    if (!b.press("人物") || !b.press("心法")) return;
    choose_method(b);
    // Asked afresh, as choose_method may have just put on the first method. The slots below belong
    // to the one now held.
    if (!loadout::method() || !b.tap("已学功法")) return;
    for (int slot = 0; slot < count_of(loadout::method()->skill_slots); ++slot) fill_slot(b, slot);
    // Noted again because a change of method changes the level in the sum, which would look like
    // something new.
    b.notes["arts known"] = arts_known();
}

void take_up_method(bot& b, const skill_system& method) {
    if (game().player->now_skill_system == method.id) return;
    if (b.press("人物") && b.press("心法") && b.tap("已学心法")) b.drag(method.name, "心法槽");
    // So that the slots are filled, or the better method put back.
    b.notes.erase("arts known");
}

bool has_full_bag(bot&) { return game().can_ac && senses::free_bag_space() < 1; }

void make_room(bot& b) { visit_shop(b, "琳琅铺"); }

bool has_useful_item(bot& b) { return game().can_ac && !useful_items(b).empty(); }

void use_item(bot& b, const ref<item>& entry, int count) {
    return_to(b, "character_plane");
    if (!b.is_at("character_plane")) b.press("人物");
    // The entry may be hidden by the tab that is open, so the tab for everything is tapped before
    // giving up on it.
    if (!b.look().find(entry->_name())) b.tap(b.look().find_starting("所有"));
    if (!b.tap(entry->_name()) || !b.tap("使用")) return;
    answer_number(b, count);
    answer_prompts(b);
    b.tap("收起");
}

void use_items(bot& b) {
    for (const ref<item>& entry : useful_items(b)) {
        // The list was drawn up before the first use. A better piece put on, or the dandu from a
        // pill, can make a later entry useless, so each is judged again.
        if (!is_useful(b, *entry)) continue;
        // Counted before the use, so an item that cannot be used is not tried for ever.
        ++b.notes[tried_key(*entry)];
        use_item(b, entry, entry->type == item_type::danyao ? 3 : 1);
    }
}

}  // namespace qingya::playtest
