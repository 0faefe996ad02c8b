/*
 * Gives single tasks side effects through four tables keyed by task id, one for each moment:
 * taken, reported, checked off and failed. The exported functions look the id up and run its
 * entry, if there is one. Many hooks call back into the task manager to add, advance or remove
 * tasks, so a single report can set off a chain. Taking a generated order reads the extra values
 * that its writer stored and counts goods already in the bag.
 */
#include "world/task_hooks.hpp"

#include <map>

#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/character_tool.hpp"
#include "core/data_keys.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/life_skill.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/place.hpp"
#include "core/ids/task.hpp"
#include "core/screens.hpp"
#include "world/data_manager.hpp"
#include "world/place_entity.hpp"
#include "world/task.hpp"
#include "world/team.hpp"

namespace qingya::task_hooks {
namespace {

// Entries are plain function pointers, so a lambda in a table must capture nothing, and an id has
// one hook per table.
template <class... Args>
using hook_table = std::map<int, void (*)(Args...)>;

template <class Table, class... Args>
void run_hook(const Table& table, int id, const Args&... args) {
    if (const auto found = table.find(id); found != table.end()) found->second(args...);
}

// Taking

std::vector<ref<item>> goods_for(const task& order, item_type type) {
    // An order rank of none accepts goods of every rank; otherwise the rank must be equal, so a
    // better item does not count.
    const auto rank = static_cast<item_rank>(value_or(order.extra_value, order_key::rank));
    return filter(player_bag().get_all_item(type, value_or(order.extra_value, order_key::id)),
                  [rank](const ref<item>& entry) { return rank == item_rank::none || entry->rank == rank; });
}

void loose_monster(const task& t) {
    ac_event::add_map(value_or(t.extra_value, order_key::place), "肆虐妖魔", event_id::sect_errand_monster, 0, false);
}

void count_herbs_at_hand(const task& t) {
    const auto herbs = goods_for(t, item_type::lingbao);
    // Sets the count instead of adding to it, and the quest then caps it: a stack of 15 for an
    // order of 11 counts as 11.
    if (!herbs.empty()) game().tam->process_task(t.id, herbs.front()->num, true);
}

void post_guard_duty(const task&) {
    ac_event::add_map(place_id::sword_villa, "持剑护法", event_id::villa_guard_duty, 60, true);
}

void count_talisman_at_hand(const task& t) {
    const auto is_own_work = [](const ref<item>& talisman) {
        return talisman->get_data(item_key::maker) == character::player_id;
    };
    if (any_of(goods_for(t, item_type::fulu), is_own_work)) game().tam->process_task(t.id, 1, true);
}

// A player who already knows alchemy has it reported as soon as the task is taken, and that report
// also runs the reported hook, which hands out the next task.
void count_known_alchemy(const task& t) {
    if (game().player->contains_life_skill(life_skill_id::alchemy)) game().tam->process_task(t.id);
}

void count_pill_at_hand(const task& t) {
    if (!goods_for(t, item_type::danyao).empty()) game().tam->process_task(t.id, 1, true);
}

void await_foundling(const task&) {
    if (const auto sect = value_or(game().place_entitys, place_id::talisman_sect)) {
        sect->enter_triger.push_back(event_id::foundling_found);
    }
}

const hook_table<const task&> taken = {
    {task_id::sect_slay_monster, loose_monster},      {task_id::sect_gather_herbs, count_herbs_at_hand},
    {task_id::sect_stand_guard, post_guard_duty},     {task_id::sect_make_talisman, count_talisman_at_hand},
    {task_id::learn_alchemy, count_known_alchemy},    {task_id::guild_pill_order, count_pill_at_hand},
    {task_id::return_for_foundling, await_foundling},
};

// Reports

void dream_of_physician() {
    game().remove_temp_value(story_key::medical_classic_read);
    tell_later(
        "这一夜你又梦见了那位青袍医者。他坐在你白日摆摊的位置上,挽起袖口,露出的正是那个怪病人的手腕。这一回他的话你听得字字分明:“前五卷教人识病,末一卷教人识人。你肯为一个素不相识的人把三遍脉,它便该归你了。”你惊醒时天才蒙蒙亮,身边浮着淡淡的药香,手边多了一册旧书,封皮上的露水还没有干。(获得《青华医典·卷六》)");
    player_bag().add_item(item_type::book, book_id::medicine_6);
}

// A report runs its hook even when the task is not held, so without this check the follow-up would
// go to a player who does not have the first task.
void encourage_performer() {
    if (game().tam->contains(task_id::perform_in_street)) game().tam->add_task(task_id::keep_performing);
}

const hook_table<> reported = {
    {task_id::equip_skill, [] { panels().hide_character_plane(); }},
    {task_id::cure_unusual_patient, dream_of_physician},
    {task_id::learn_alchemy, [] { game().tam->add_task(task_id::gather_alchemy_kit); }},
    {task_id::gather_alchemy_kit, [] { game().tam->add_task(task_id::brew_pill); }},
    {task_id::brew_pill, [] { game().tam->add_task(task_id::take_pill); }},
    {task_id::perform_in_street, encourage_performer},
};

// Finished checklist items

// The urgent notice, posted to whoever reached the second realm before the board was up, carries the same snake
// bounty, so a board after it would let the bounty be taken and paid a second time.
void post_hunting_notice() {
    const auto office = value_or(game().place_entitys, place_id::shanhai_office);
    const bool is_posted = office && ac_event::contains(office->ac_list, event_id::urgent_notice);
    if (is_posted || contains(game().event_history, event_id::urgent_notice)) return;
    ac_event::add_map(place_id::shanhai_office, "榜", event_id::hunting_notice, 10, true);
}

void show_ways_to_grow() {
    for (const int id : {task_id::break_through_realm, task_id::beat_heart_demon, task_id::choose_insight,
                         task_id::fight_battle, task_id::break_through_method}) {
        game().tam->add_task(id);
    }
}

// equip_skill has two hooks: its report hides the character panel, and finishing the item
// afterwards inserts the trial.
const hook_table<> checked_off = {
    {task_id::equip_skill, [] { game().em->insert_event(event_id::avatar_trial); }},
    {task_id::buy_map, post_hunting_notice},
    {task_id::attend_auction, [] { game().tam->add_task(task_id::consign_item); }},
    {task_id::gain_cultivation, show_ways_to_grow},
};

// Failures

// Whether that character is still there to mind.
bool disappoint(int id, int affinity_lost) {
    const auto c = character_tool::find_character_by_id(id);
    // The player may appear in a list of disciples and must not lose affinity with themselves.
    if (!c || c->is_player()) return false;
    c->change_heart_value(game().player, -affinity_lost);
    return true;
}

// Takes back a scene waiting at the sect's entrance. Left there, it could still play after the
// text had told how things ended without the player.
void stop_awaiting(int event) {
    if (const auto sect = value_or(game().place_entitys, place_id::talisman_sect)) {
        remove_first(sect->enter_triger, event);
    }
}

void let_smith_down() {
    if (disappoint(npc_id::master_smith, 80)) game().player->tell("神匠因为你的出尔反尔对你的态度大降(好感-80)");
    // This runs inside the failure pass, which works from a snapshot and skips tasks that a hook
    // has removed. The crafting task goes even when the smith is no longer there.
    game().tam->remove_task(task_id::craft_item);
}

void ignore_summons() {
    game().player->tell("宗门因为你不听从召唤将你除名(逐出宗门)", tips_type::team);
    game().player->change_team(team_type::none);
}

void withhold_warning() {
    // The fall is added directly here, without the 12 months of the unwarned course, and whether
    // or not the friend is still there; just the affinity and the message depend on that.
    game().em->add_event(event_id::villa_falls);
    if (disappoint(npc_id::shanhai_friend, 40)) {
        game().player->tell("林子夜觉得你知道剑魔要突袭万剑山庄的消息却知情不报对你的印象变差了(好感-40)");
    }
}

void miss_foundling() {
    stop_awaiting(event_id::foundling_found);
    tell_later("你听说师父在宗门山门前捡到一个婴儿,心生怜悯准备抚养她。");
}

void miss_poisoning() {
    stop_awaiting(event_id::foundling_initiated);
    tell_later("你听说清荷因为误碰了狼毒花而中毒,不过幸好有弟子在方丈上找到了冰心叶为清荷解毒,这才使得清荷安然无事。");
}

void neglect_antidote() {
    tell_later(
        "你迟迟未到方丈岛去找解药，幸好有其他从外归来的师兄弟带了冰心叶归来才为清荷解了毒，因为你的惰怠其他人对你的好感下降了。(宗门贡献-10,遥苍派弟子对你的好感-10)");
    if (const auto sect = team::player_team()) sect->change_member_gongxian(character::player_id, -10);
    // Loops over a copy, so the sect's own list may change meanwhile. Contribution is taken in
    // whichever sect the player belongs to, but affinity is lost with this sect's members alone.
    const auto disciples = game().teams.at(team_type::yaocang)->member_rank;
    for (const auto& [id, rank] : disciples) disappoint(id, 10);
}

const hook_table<> failed = {
    {task_id::smith_commission, let_smith_down},
    {task_id::sword_tournament, ignore_summons},
    {task_id::report_sword_demon, withhold_warning},
    {task_id::return_for_foundling, miss_foundling},
    {task_id::return_for_poisoning, miss_poisoning},
    {task_id::find_ice_heart_leaf, neglect_antidote},
    {task_id::return_for_qinghe, [] { stop_awaiting(event_id::foundling_return); }},
};

}  // namespace

void on_taken(const task& t) { run_hook(taken, t.id, t); }
void on_reported(int id) { run_hook(reported, id); }
void on_checked_off(const task& t) { run_hook(checked_off, t.id); }
void on_failed(const task& t) { run_hook(failed, t.id); }

}  // namespace qingya::task_hooks
