/*
 * Turns a character's present state into rows of label, value and hint for display. Each section
 * builds its list afresh from the character it is given, so nothing has to be kept up to date
 * between calls. Rows that do not apply are left out rather than shown empty, and what concerns a
 * relation to the player is dropped when the character is the player. Only `show_news` changes
 * anything: it points the scene at the character and queues an event.
 */
#include "activities/character_sheet.hpp"

#include "activities/inventory.hpp"
#include "core/buff.hpp"
#include "core/character.hpp"
#include "core/character_tool.hpp"
#include "core/element_tool.hpp"
#include "core/ids/event.hpp"
#include "core/ids/place.hpp"
#include "core/item.hpp"
#include "core/nature.hpp"
#include "core/scene_state.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/home.hpp"
#include "world/map_info.hpp"
#include "world/organization.hpp"
#include "world/team.hpp"

namespace qingya::character_sheet {
namespace {

// A status that lasts longer than this is shown as permanent; exactly 100000 months would still be
// counted out.
constexpr int longest_counted_months = 100000;
// A bounty of 250 points reads as 2500 copper. The 64-bit type keeps the product from being worked
// out in a narrower one.
constexpr std::int64_t copper_per_bounty_point = 10;

std::string place_name(int place) { return map_info::get(place).name; }

// Having no spouse and having one who can no longer be found give the same row. The marker for
// nobody is tested first, so it is not looked up as an id.
attribute spouse_of(const character& c) {
    const auto spouse = c.spouse == character::nobody ? nullptr : character_tool::find_character_by_id(c.spouse);
    if (!spouse) return {"配偶", "无", "还没有配偶"};
    return {"配偶", spouse->name, spouse->name + ":当前在" + place_name(spouse->place)};
}

// The value shows points and level, the hint the sum in money. The hint addresses the player
// directly and speaks of others by pronoun.
attribute bounty_on(const character& c) {
    return {"悬赏", text::format("{0}({1}级)", c.reward, c.get_reward_level()),
            "当前的赏金为" + money::from_copper(c.reward * copper_per_bounty_point).get_string() +
                ",被悬赏时会有山海司的人来追捕" + (c.is_player() ? "你" : c.gender_name()) + "(可以自首)"};
}

// The feeling is the one held towards the player, so the row makes sense only for somebody else.
attribute feelings_of(const character& c) {
    const int heart = c.get_heart_value(character::player_id);
    const std::string name = character::heart_value_name(heart);
    return {"好感", name, text::format("{0}(好感:{1})", name, heart)};
}

// Gives from none to three rows in a fixed order. A sect or faction that is not found adds no row.
attribute_list memberships(const character& c) {
    attribute_list lines;
    if (const ref<team> sect = value_or(game().teams, c.team))
        lines.push_back({"宗门", sect->name, sect->name + ":宗门所在地-" + place_name(sect->get_place())});
    if (const ref<organization> faction = organization::find(c.organization))
        lines.push_back({"势力", faction->name, faction->name + ":势力所在地-" + place_name(faction->get_place())});
    if (const std::string identity = c.get_identity(); !identity.empty())
        lines.push_back({"身份", identity, "身份代表着你在宗门/势力中的地位"});
    return lines;
}

}  // namespace

// An empty slot is captioned with the name of its kind, so that it still says what belongs there.
std::string equipment_slot::caption() const { return worn ? worn->_name() : inventory::type_name(type); }

// The player is the first entry, followed by the partners and then the others.
std::vector<ref<character>> within_reach() {
    std::vector<ref<character>> people{game().player};
    append(people, game().partners);
    append(people, filter(game().npcs, [](const ref<character>& c) { return c->place == game().now_place; }));
    // The residents are kept in a list of their own and join only when the player both owns the
    // estate and stands in it.
    if (game().has_estate() && game().now_place == place_id::estate) append(people, game().player_home->home_npc);
    return people;
}

// Empty slots are listed too, with a null item, so the number and order of slots are the same for
// everyone.
std::vector<equipment_slot> equipment(const character& c) {
    return {{item_type::chest, c.chest},
            {item_type::weapon, c.weapon},
            {item_type::fabao, c.fabao},
            {item_type::zhuangbei, c.zhuangbei},
            {item_type::mounts, c.mounts}};
}

attribute_list profile(const character& c) {
    // Rows with just a label and a value, such as the first, have an empty hint and so no toast.
    attribute_list lines = {
        {"性别", c.gender == gender::male ? "男" : "女"},
        {"种族", c.race_name(), c.race_name() + ":" + character::race_info(c.this_race)},
        {"寿数", std::to_string(c.age), "当寿数达到极限时会死亡"},
        {"声望", c.get_world_effect_name(), text::format("{0}(声望:{1})", c.get_world_effect_name(), c.world_effect)},
        bounty_on(c),
        {"丹毒", text::format("{0}/{1}", c.dandu, c.max_dandu()),
         "服用任何非仙品丹药都会增加,每超过一点上限减少1%的伤害"},
        spouse_of(c),
    };
    if (!c.is_player()) lines.push_back(feelings_of(c));
    append(lines, memberships(c));
    return lines;
}

attribute_list qualities(const character& c) {
    return {
        {"道义", std::to_string(c.justice)}, {"智慧", std::to_string(c.intelligence)}, {"福缘", text::number(c.lucky)}};
}

// The rows follow the order of `six_powers`. The label carries the element's colour, and the value
// is an approximate text rather than the exact figure.
attribute_list elements(const character& c) {
    attribute_list lines;
    for (const element e : element_tool::six_powers)
        lines.push_back({color_tool::process_element_string(element_tool::get_name(e), e),
                         text::approximate(c.get_element_value(e))});
    return lines;
}

attribute_list statuses(const character& c) {
    attribute_list lines;
    for (const ref<buff>& status : c.buffs) {
        // Decides between a count of months and the word for permanent; the status's own
        // description is the hint in both cases.
        const bool ends = status->during <= longest_counted_months;
        lines.push_back({status->name, ends ? text::format("{0}月", status->during) : "永久", status->get_buff_info()});
    }
    return lines;
}

attribute_list natures(const character& c) {
    if (c.is_player()) return {};
    const std::vector<nature> table = nature::get_list();
    attribute_list lines;
    // A nature's id is its position in the table. `at` throws if an id lies outside it, so ids and
    // table must stay in step.
    for (const int id : c.this_nature) lines.push_back({table.at(id).name, "", table.at(id).info});
    return lines;
}

// The value stays empty because the gift lists are given in the hint, where the label is repeated
// to make the toast readable on its own.
attribute_list tastes(const character& c) {
    if (c.is_player()) return {};
    return {{"喜爱礼物", "", "喜爱礼物：" + item::get_gt_list_string(c.like_gift)},
            {"厌恶礼物", "", "厌恶礼物：" + item::get_gt_list_string(c.dislike_gift)},
            {"特殊礼物", "", "特殊礼物：" + item::get_list_string(c.special_gift, false)}};
}

void show_news(const ref<character>& c) {
    // Both fields are set before the event is queued, so that the event finds the right character.
    scene().now_character = scene().jiaohu_target = c;
    game().em->add_event(event_id::character_news);
}

}  // namespace qingya::character_sheet
