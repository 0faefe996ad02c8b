/*
 * Turns event rewards into effects on a character and into the line that announces them. Each
 * reward carries a type and two text values; reward_rules maps the type to a function that applies
 * it and one that words it, and both parse the values for themselves. Applying and announcing are
 * separate calls, and announcing changes nothing on the character. A new reward type needs a row
 * in the table: without one it has no effect and is announced as a plain amount. The random event
 * pools are also emptied here.
 */
#include "core/base_tool.hpp"

#include "combat/skill.hpp"
#include "combat/skill_system.hpp"
#include "core/achievement.hpp"
#include "core/bag.hpp"
#include "core/buff.hpp"
#include "core/character.hpp"
#include "core/data_keys.hpp"
#include "core/ids/items.hpp"
#include "core/power_rank.hpp"
#include "events/talk_system.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/hugebeast.hpp"
#include "world/organization.hpp"
#include "world/place_entity.hpp"
#include "world/task.hpp"
#include "world/task_manager.hpp"
#include "world/team.hpp"

namespace qingya::base_tool {

namespace {

using character_ref = const ref<character>&;
using reward_ref = const event_reward&;

// The first value: an amount or an id.
int whole(reward_ref r) { return text::parse_int(r.value1); }

// A table record with the reward's count, which is negative when the reward takes items away, and
// its rank; rank 0 keeps the record's own.
ref<item> rewarded_item(reward_ref r) {
    const auto fields = item_reward_fields::parse(r.value2);
    const ref<item> record = item::get_item_by_id(static_cast<item_type>(whole(r)), fields.id);
    record->num = fields.num;
    if (fields.rank != 0) record->rank = static_cast<item_rank>(fields.rank);
    return record;
}

// Effects

// Written before it goes into the bag, so that it is the right letter even if it falls out again.
void give_letter(character_ref c, const ref<item>& letter, int kind) {
    constexpr int sword_sect_letter = 0;
    // The kind is recorded for every letter; only kind 0 gets its own name, texts and sect here.
    letter->set_data("use_info", static_cast<float>(kind));
    if (kind == sword_sect_letter) {
        letter->name = "高人的推荐信(剑一)";
        letter->info = "一位高人亲笔书写的介绍信,凭此信可尝试在岚州-剑一阁加入此宗门";
        letter->use_info =
            "在剑一阁使用可以加入剑一阁[需要最高修为为一境,体魄至少为10,智慧至少为15且最少带有一把剑武器才可加入]";
        letter->set_data(item_key::letter_sect, sword_sect_letter);
    }
    // Stored as it is, since add_item would put a fresh table record in the bag and lose the name
    // and texts set above.
    c->this_bag->add_item_no_process(letter);
}

// The sign of the count decides the direction: 3 gives three, -3 takes three away, and 0 changes
// nothing. A letter gets its special path only when the reward carries the extra field, which is
// its kind.
void give_item(character_ref c, reward_ref r) {
    const auto type = static_cast<item_type>(whole(r));
    const auto [id, num, rank, extra] = item_reward_fields::parse(r.value2);
    if (num <= 0) {
        c->this_bag->remove_item(type, id, -num, static_cast<item_rank>(rank));
    } else if (type == item_type::wupin && id == wupin_id::letter && extra) {
        give_letter(c, rewarded_item(r), *extra);
    } else {
        c->this_bag->add_item(type, id, num, static_cast<item_rank>(rank));
    }
}

void give_power(character_ref c, reward_ref r) {
    c->change_power(text::parse_float(r.value1), static_cast<element>(text::parse_int(r.value2)));
}

void give_sword_intent(character_ref c, reward_ref r) {
    // A character without this track gets nothing.
    if (const ref<power_rank> track = c->get_power_rank(pr_type::jianyi))
        track->change_jianyi(static_cast<float>(whole(r)));
}

void give_hunt_progress(character_ref, reward_ref r) {
    // Ignores the receiver: the progress goes to the beast at the current place, if there is one.
    if (const ref<hugebeast> beast = game().now_stay_place()->beast) beast->change_process(whole(r));
}

void give_sect_contribution(character_ref c, reward_ref r) {
    // A character whose sect is not found is passed over; factions below work the same way.
    if (const ref<team> sect = value_or(game().teams, c->team)) sect->change_member_gongxian(c->id, whole(r));
}

void give_faction_contribution(character_ref c, reward_ref r) {
    if (const ref<organization> faction = value_or(game().organizations, c->organization))
        faction->change_member_gongxian(c->id, whole(r));
}

void give_intelligence(character_ref c, reward_ref r) { c->change_intelligence(whole(r)); }
void give_reputation(character_ref c, reward_ref r) { c->change_wrold_effect(whole(r)); }
void give_achievement(character_ref, reward_ref r) { game().achievement_data.push_back(whole(r)); }
void give_method(character_ref c, reward_ref r) { skill_system::add_skill_system(c, whole(r)); }
void give_skill(character_ref c, reward_ref r) { c->add_skill_library(whole(r)); }
void give_status(character_ref c, reward_ref r) { c->add_buff(whole(r)); }
void give_justice(character_ref c, reward_ref r) { c->change_justice(whole(r)); }
void give_task(character_ref, reward_ref r) { game().tam->add_task(whole(r)); }
void start_talk(character_ref, reward_ref r) { talk_system::instance().start_talk(whole(r)); }
// The amount is the third part of money. announce_money builds the same value, so the two must
// change together.
void give_money(character_ref c, reward_ref r) { c->change_money(money(0, 0, whole(r))); }
void give_bounty(character_ref c, reward_ref r) { c->change_reward(whole(r), text::parse_int(r.value2), ""); }

// Announcements

std::string announce_amount(reward_ref r) {
    // A positive amount gets a plus, so 5 becomes +5, while -5 already shows its sign. Text that
    // is no number counts as 0 for this test and is printed as it stands.
    return r.get_reward_name() + (text::try_parse_float(r.value1).value_or(0) > 0 ? "+" : "") + r.value1;
}

std::string announce_achievement(reward_ref r) {
    const achievement earned = achievement::get_list_by_id(whole(r));
    return text::format("解锁成就{0}.{1}:{2},碎片*{3}", whole(r), earned.name, earned.reward, earned.fragment_num);
}

std::string announce_item(reward_ref r) {
    const ref<item> given = rewarded_item(r);
    // A gain of 2 ends in *2 and a loss of 2 in -2, the minus sign standing in for the star.
    return text::format("获得{0}{1}{2}", given->_name(), given->num > 0 ? "*" : "", given->num);
}

std::string announce_method(reward_ref r) {
    return "获得心法:《" + skill_system::get_skill_system_by_id(whole(r))->name + "》";
}

std::string announce_task(reward_ref r) {
    const ref<task> given = task::get_task_by_id(whole(r));
    return text::format("{0}:{1}", given->is_tips ? "更新事项" : "接取任务", given->get_name());
}

std::string announce_skill(reward_ref r) { return "习得功法:《" + skill::get_skill_by_id(whole(r))->name + "》"; }
std::string announce_status(reward_ref r) { return "获得状态:" + buff::get_by_id(whole(r))->name; }
std::string announce_talk(reward_ref r) { return text::format("触发对话{0}", r.value1); }
std::string announce_money(reward_ref r) { return "获得" + money(0, 0, whole(r)).get_string(); }
std::string announce_bounty(reward_ref r) { return "增加悬赏" + r.value1 + "(等级" + r.value2 + ")"; }

// The defaults double as the answer for a type without a row: nothing to apply, and the plain
// amount to announce.
struct reward_rule {
    void (*give)(character_ref, reward_ref) = nullptr;
    std::string (*announce)(reward_ref) = announce_amount;
};

const ordered_map<event_reward_type, reward_rule> reward_rules = {
    {event_reward_type::power, {give_power}},
    {event_reward_type::intelligence, {give_intelligence}},
    {event_reward_type::jianyi, {give_sword_intent}},
    {event_reward_type::world_effect, {give_reputation}},
    {event_reward_type::achievement, {give_achievement, announce_achievement}},
    {event_reward_type::item, {give_item, announce_item}},
    {event_reward_type::skill_system, {give_method, announce_method}},
    {event_reward_type::skill, {give_skill, announce_skill}},
    {event_reward_type::buff, {give_status, announce_status}},
    {event_reward_type::justice, {give_justice}},
    {event_reward_type::task, {give_task, announce_task}},
    {event_reward_type::talk, {start_talk, announce_talk}},
    {event_reward_type::money, {give_money, announce_money}},
    {event_reward_type::hunt_point, {give_hunt_progress}},
    {event_reward_type::team_gongxian, {give_sect_contribution}},
    {event_reward_type::organization_gongxian, {give_faction_contribution}},
    {event_reward_type::reward, {give_bounty, announce_bounty}},
};

}  // namespace

void process_reward_value(ref<character> receiver, const event_reward& reward) {
    if (const auto give = value_or(reward_rules, reward.type).give) give(receiver, reward);
}

void process_rewards(ref<character> receiver, std::vector<event_reward> rewards) {
    // Applied in list order, so a later reward meets the character as the earlier ones left it.
    for (const event_reward& reward : rewards) process_reward_value(receiver, reward);
}

std::string get_reward_string(const std::vector<event_reward>& rewards) {
    std::vector<std::string> pieces;
    // Called without a null test, which relies on each rule, the default one included, having an
    // announce function.
    for (const event_reward& reward : rewards) pieces.push_back(value_or(reward_rules, reward.type).announce(reward));
    return text::join(pieces, ",");
}

void random_event_system_start() {
    // The first pool keeps its slots and has each one emptied, whereas the second loses its
    // entries.
    game().random_event_pool.fill({});
    game().all_random_event_pool.clear();
}

}  // namespace qingya::base_tool
