// Being on the wrong side of a sect or a faction: spying on them, and their revenge.
#include "core/data_keys.hpp"
#include "core/random_tool.hpp"
#include "core/rich_text.hpp"
#include "events/scripts/script_tools.hpp"
#include "world/organization.hpp"
#include "world/team.hpp"

namespace qingya {
namespace {

// Lets the player buy news of a sect or faction with action points, at the risk of being noticed,
// and names the sect behind a revenge. The choosers offer each target that exists, `offer_target`
// binds the target and its terms to a button, and `spy_on` charges, rolls and reports. Sects cost
// more and notice more often than factions.
struct spying_terms {
    int cost;
    float risk;
};

constexpr spying_terms on_sects{.cost = 20, .risk = 0.3f};
constexpr spying_terms on_factions{.cost = 10, .risk = 0.2f};

// Applies the penalty and returns the sentence that reports it, so the two stay together. One sect
// and one faction count as the crown and also raise the bounty.
std::string get_caught(society& target, bool is_the_crown) {
    target.change_heart_value(character::player_id, -40);
    if (is_the_crown) game().player->change_reward(1, -1, "");
    return "(你的刺探被发觉致使" + target.name + "对你好感下降40" + (is_the_crown ? ",悬赏+1" : "") + ")";
}

void spy_on(society& target, const spying_terms& terms, bool is_the_crown) {
    game().remove_ac_point(terms.cost);
    std::string report = "你通过自己灵活的消息路径察探到了" + target.name +
                         "的一些消息:\n公库剩余:" + target.this_money.get_string() + "\n" + ui_tool::event_line() +
                         "\n最近动向:";
    // Discovery adds a penalty but withholds nothing: the points are already spent and the news
    // still follows.
    if (random_tool::random_value(game().player, terms.risk, false)) report += get_caught(target, is_the_crown);
    for (const std::string& news : target.near_list) report += "\n" + news;
    tell_next(report);
}

template <class Society>
void offer_target(event_entity& window, const ref<Society>& target, const spying_terms& terms, bool is_the_crown) {
    if (!target) return;
    // Everything is captured by value because the callback outlives this function. The price in
    // the label is the one later charged.
    window.add_new_select_click(text::format("{0}({1})", target->name, terms.cost),
                                [target, terms, is_the_crown] { spy_on(*target, terms, is_the_crown); });
}

void choose_sect(event_entity& window) {
    for (const team_type type : {team_type::jianyi, team_type::shanhai, team_type::yaocang}) {
        const ref<team> sect = value_or(game().teams, type);
        // Sects that are absent from the map or have fallen are left out; the last argument marks
        // the one that counts as the crown.
        if (sect && !sect->has_fallen()) offer_target(window, sect, on_sects, type == team_type::shanhai);
    }
    window.add_select("算了");
}

void choose_faction(event_entity& window) {
    using enum organization_type;
    for (const organization_type type : {weisheng, dynasty, danchen})
        offer_target(window, organization::find(type), on_factions, type == dynasty);
    window.add_select("算了");
}

void meet_avengers(event_entity& window) {
    // `at` throws on a missing key, so the hunting sect must be stored before this event is shown.
    const auto enemy = static_cast<team_type>(to_int(game().temp_value.at(story_key::hunting_sect)));
    window.this_event.info = "你与" + game().teams.at(enemy)->name + "结仇已久,他们找到你想要向你寻仇";
}

const script_table spying = {
    {event_id::spy_on_sect, choose_sect},
    {event_id::spy_on_faction, choose_faction},
    {event_id::sect_revenge, meet_avengers},
};

}  // namespace
}  // namespace qingya
