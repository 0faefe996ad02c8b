// The player's own practice: cultivating, resting, realm breakthroughs and corpse sources.
#include <algorithm>

#include "activities/breakthrough.hpp"
#include "combat/skill_system.hpp"
#include "core/buff.hpp"
#include "core/data_keys.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/method.hpp"
#include "core/power_rank.hpp"
#include "core/rich_text.hpp"
#include "core/scene_state.hpp"
#include "events/scripts/script_tools.hpp"

namespace qingya {
namespace {

// The caption carries a {0} for the action points of the whole span: at 60 points a month the
// three-month choice shows 180.
struct duration {
    const char* caption;
    int months;
};

constexpr duration durations[] = {{"一月({0})", 1},  {"两月({0})", 2},  {"三月({0})", 3},
                                  {"半年({0})", 6},  {"一年({0})", 12}, {"两年({0})", 24},
                                  {"三年({0})", 36}, {"五年({0})", 60}, {"十年({0})", 120}};

// The bonus that `character::process_xiulian` applies.
int realm_bonus_percent(const character& player) {
    // Each track at the highest rank adds 10 and each track one rank below adds 5, so ranks 3, 3
    // and 2 give 25. While the highest rank is 1, tracks at rank 0 add nothing.
    const int highest = player.max_rank();
    int percent = 0;
    for (const auto& track : player.power_ranks) {
        if (track->rank == highest) percent += 10;
        if (track->rank == highest - 1 && highest > 1) percent += 5;
    }
    return percent;
}

// The method 杳冥 turns drunkenness into a better monthly gain.
int sober_up(const ref<character>& player, int gain) {
    // The effects build up with the method's level: from 2 it uses up the drunkenness, and from 5
    // it also restores health and qi first. Any other method returns the gain unchanged.
    const auto method = player->find_now_skill_system();
    if (method->id != method_id::yaoming) return gain;
    if (method->level >= 5) {
        player->recovery_all_hp_mp();
        player->tell("触发" + method->_name() + "效果：恢复全部血量真气");
    }
    if (method->level < 2) return gain;
    // The layers are read before the buff is removed. Each adds 2 percent, so 5 layers turn a gain
    // of 120 into 132; without the buff the gain stays as it was.
    const auto drunk = player->find_buff(buff_id::drunk);
    const int layers = drunk ? to_int(drunk->value0) : 0;
    player->remove_buff(buff_id::drunk);
    player->tell(text::format("触发{0}效果：提升修炼修为{1}%", method->_name(), 2 * layers));
    return to_int((1 + 0.02f * static_cast<float>(layers)) * static_cast<float>(gain));
}

// Takes 10 off the bounty for each full 60 points in month_points, so 150 points take off 20.
// Below 60 points, or without a bounty, nothing happens and nothing is told.
void let_bounty_fade(const ref<character>& player, int month_points) {
    if (month_points < 60 || player->reward <= 0) return;
    const int change = -(month_points / 60) * 10;
    player->change_reward(change, -1, "");
    player->tell(text::format("因为你多年的销声匿迹,你的悬赏令也渐渐无人问津(悬赏{0})", change));
}

// The bonuses apply to one month's gain before it is multiplied. A gain of 100 becomes 120 with
// the wine buff and 132 with 5 layers of drunkenness under the method, so three months give 396.
// The flag stays up until the action points are spent, so everything called in between runs with
// it set.
void cultivate_for(int months, int monthly_gain, int month_points) {
    const auto player = game().player;
    game().xiulianing = true;
    if (player->contains_buff(buff_id::wine_clarity)) monthly_gain = to_int(static_cast<float>(monthly_gain) * 1.2f);
    const int gain = months * sober_up(player, monthly_gain);
    player->change_power(static_cast<float>(gain), element::none);
    let_bounty_fade(player, month_points);
    // The water is a tenth on top of the full gain, not a share taken out of it: a gain of 396
    // adds 39.6.
    if (game().now_place == place_id::cold_cave) {
        const float water = static_cast<float>(gain) * 0.1f;
        player->change_power(water, element::water);
        player->tell(text::format("因为寒魄洞的缘故你额外获得{0}水炁", water));
    }
    tell_next(text::format("经过不知多久的修炼,你的修为提升了(修为+{0})", gain));
    game().remove_ac_point(months * month_points);
    game().xiulianing = false;
}

void offer_durations(event_entity& window) {
    if (const int bonus = realm_bonus_percent(*window.player); bonus != 0) {
        window.this_event.info += text::format("(因为其他境界的原因你的修炼效率增加{0}%)", bonus);
    }
    // Gain and points are read once and copied into each choice, so a press costs what its caption
    // says.
    const int gain = base_gain();
    const int points = game().get_max_ac_point().points;
    for (const duration& span : durations) {
        window.add_new_select_click(text::format(span.caption, span.months * points),
                                    [=] { cultivate_for(span.months, gain, points); });
    }
    window.add_select("再想想");
}

// Two months' gain goes onto the event's reward list instead of straight to the player, while the
// 240 action points are spent as soon as the script runs.
void go_into_seclusion(event_entity& window) {
    window.this_event.reward.emplace_back(event_reward_type::power, static_cast<float>(2 * base_gain()),
                                          static_cast<float>(element::none));
    game().remove_ac_point(240);
}

// Cost and recovery both wait for the first button, unlike meditate, which restores as soon as its
// event is shown.
void offer_rest(event_entity& window) {
    window.add_button_click(0, [] {
        game().remove_ac_point(60);
        game().player->recovery_hp_mp();
    });
}

void meditate(event_entity& window) {
    window.player->recovery_hp_mp();
    window.this_event.add_tips("进行了一次静修");
}

// Value and cap are filled in for two types only: none shows the player's overall power, jianyi
// the track's own figure, each against the base limit of the track's rank. The remaining types
// print 0/0.
std::string describe_track(const character& player, const power_rank& track) {
    float value = 0;
    float cap = 0;
    if (track.type == pr_type::none || track.type == pr_type::jianyi) {
        value = track.type == pr_type::none ? player.get_power() : track.get_jianyi();
        cap = static_cast<float>(power_rank_tool::get_base_rank_limit(track.rank));
    }
    return text::format("{0}({1}·{2}阶):\n{3}:{4}/{5}\n", power_rank::get_rank_name(track.type, track.rank), track.name,
                        track.rank, power_rank::get_value_name(track.type), text::fixed(value, 0), text::fixed(cap, 0));
}

void list_realm_tracks(event_entity& window) {
    window.this_event.info = "自身修炼状况:\n";
    for (const auto& track : window.player->power_ranks) {
        window.this_event.info += describe_track(*window.player, *track) + ui_tool::event_line() + "\n";
    }
}

// The heart demon comes back at every realm, and after a loss; only the first meeting shows its face.
constexpr char heart_demon_again[] =
    "修为积到本境上限的七成,入定时便不再清静。识海里你没走多远,便又看见了那个背对着你坐着的人,"
    "衣襟上的褶子仍与你的折在同一个地方。\n"
    "“又来了。”它没有回头,“你长了几分,我便长了几分。想往上走,先问问我肯不肯。”\n"
    "[斩了它,下一次突破便多一成把握；败了难免重伤。每斩一回,它下次都会更强]";

constexpr rewording heart_sword_kept{"每成一次,日后在万剑山庄铸出的心剑便更利一分。",
                                     "万剑山庄的炉子没有为你留着,这口剑只能养在心里。"};

void explain_sword_breakthroughs(event_entity& window) {
    // The event's promise about the sword stands only while one is awaited; otherwise the sentence
    // is replaced.
    if (breakthrough::heart_sword_awaits()) return;
    reword(window, heart_sword_kept);
}

// The button's index is itself the mode number, so the order of the event's choices must match the
// modes. The first button is passed over and sets no mode. This belongs to the up-button stage
// because it counts buttons that do not exist earlier.
void choose_breakthrough_mode(event_entity& window) {
    for (int mode = 1; mode < count_of(window.select_buttons); ++mode) {
        window.add_listener(mode, [mode] { breakthrough::change_tupo_mode(mode); });
    }
}

// Applies only when the failed breakthrough was on the yaocang track and used a talisman. It looks
// for the talisman whose item rank equals the track's current rank and cuts its use value by a
// fifth, from 50 to 40 for instance. Without such a talisman nothing changes.
void weaken_breakthrough_talisman(event_entity& window) {
    if (scene().now_tupo_type != pr_type::yaocang || scene().tupo_mode != breakthrough::mode::talisman) return;
    const auto rank = static_cast<item_rank>(window.player->find_power_rank(pr_type::yaocang)->rank);
    const auto talisman = window.player->this_bag->get_item(item_type::fulu, fulu_id::breakthrough, rank);
    if (!talisman) return;
    talisman->set_data(item_key::use_value, talisman->use_value() * 0.8f);
    window.this_event.add_tips(talisman->_name() + "符蕴含威能下降20%");
}

std::vector<ref<item>> corpse_sources() {
    return player_bag().get_all_item(item_type::lingbao, lingbao_id::corpse_source);
}

// Progress is a tenth of the essence, at least 1, and half as much again from method level 4.
// Essence 80 gives 8, or 12 at that level; essence 5 gives 1, or 1.5. The minimum is applied
// before the factor.
void devour(const ref<item>& source) {
    const auto player = game().player;
    const auto method = player->find_now_skill_system();
    const float progress =
        std::max(source->get_data(item_key::essence_power) / 10, 1.0f) * (method->level >= 4 ? 1.5f : 1.0f);
    // A negative now_skill_system skips only the progress; the justice, the source and the 60
    // points go all the same.
    if (player->now_skill_system >= 0) method->add_process(progress);
    player->change_justice(-4);
    tell_later(text::format("你吞噬了尸源并经过一段时间的静修后心法的修炼进度增加了(心法修炼进度+{0},道义-4)",
                            text::fixed(progress, 0)));
    player->this_bag->remove_entry(source);
    game().remove_ac_point(60);
}

// With no sources the event is refused before any choice is added. Otherwise each source gets its
// own choice, labelled with its essence, and the press devours exactly that one.
void offer_corpse_sources(event_entity& window) {
    const auto sources = corpse_sources();
    if (sources.empty()) return refuse(window, "你当前没有可以吞噬的尸源");
    window.this_event.info = "你要吞噬的尸源是(吞噬尸源要花一段时间来吸收其中的力量[60行动力])：";
    for (const auto& source : sources) {
        window.add_new_select_click(text::format("{0}-{1}", source->_name(), source->get_data(item_key::essence_power)),
                                    [source] { devour(source); });
    }
    window.add_select("暂时不想吞噬");
}

const script_table cultivation = {
    {event_id::cultivate, offer_durations},
    {event_id::seclusion, go_into_seclusion},
    {event_id::rest, offer_rest},
    {event_id::meditation, meditate},
    {event_id::realm_overview, list_realm_tracks},
    {event_id::breakthrough_failure, weaken_breakthrough_talisman},
    {event_id::sword_breakthrough_mode, explain_sword_breakthroughs},
    {event_id::devour_corpse_source, offer_corpse_sources},
    {event_id::heart_demon, retell_when_seen_before<heart_demon_again>},
};

// The sword event stands in both tables: its text is adjusted at the show stage and its buttons
// get their listeners here. One script per stage allows that.
const up_button_table cultivation_buttons = {
    {event_id::sword_breakthrough_mode, choose_breakthrough_mode},
    {event_id::talisman_breakthrough_mode, choose_breakthrough_mode},
};

}  // namespace
}  // namespace qingya
