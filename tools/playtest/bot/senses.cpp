/*
 * Boils the running game down to single figures and short lists for the bot to decide by. Each
 * call reads the state afresh through `game()` and keeps nothing between calls. The two estimates
 * of odds share one scale: both are multiplied by the same factor for the difficulty, so they can
 * be held against the same threshold.
 */
#include "playtest/bot/senses.hpp"

#include <cmath>

#include "activities/breakthrough.hpp"
#include "combat/fight_data.hpp"
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/ids/buff.hpp"
#include "core/item.hpp"
#include "core/power_rank.hpp"
#include "world/data_manager.hpp"
#include "world/place_entity.hpp"
#include "world/time_manager.hpp"
#include "world/world_setting.hpp"

namespace qingya::playtest::senses {
namespace {

const character& me() { return *game().player; }

double cap() { return power_rank_tool::get_base_rank_limit(me().max_rank()); }

// Power grows by half again with each realm. Power 85 in realm 2 gives (85 + 15) * 1.5 * 1.5 =
// 225, and a heavy wound cuts that to 45. The heavy wound is tested first, so it decides when both
// are present.
double might(const character& c) {
    constexpr double untrained = 15, gain_per_realm = 1.5;
    const double vigour = c.contains_buff(buff_id::heavy_wound) ? 0.2 : c.contains_buff(buff_id::light_wound) ? 0.6 : 1;
    return vigour * (c.get_power() + untrained) * std::pow(gain_per_realm, c.max_rank());
}

double handicap() {
    switch (game().setting->hard) {
        case world_setting::game_hard::easy: return 1.7;
        case world_setting::game_hard::hard: return 0.7;
        case world_setting::game_hard::hardest: return 0.45;
        default: return 1;
    }
}

}  // namespace

// Months count from 1 within a year, hence the subtraction: year 1, month 3 gives 14.
int month() { return game().tm->now_year * 12 + game().tm->now_month - 1; }

bool has_seen(int event_id) { return contains(game().event_history, event_id); }

bool is_on_offer(int event_id) {
    return any_of(game().place_entitys,
                  [=](const auto& place) { return ac_event::contains(place.second->ac_list, event_id); }) ||
           any_of(game().everybody(),
                  [=](const ref<character>& c) { return ac_event::contains(c->jiaohu_pool, event_id); });
}

ref<item> held(item_type type, int id) { return me().this_bag->get_item(type, id); }

std::int64_t copper() { return me().this_money.get_all_copper(); }

// A maximum of zero counts as full health, which avoids the division.
double health_share() { return me().max_hp > 0 ? me().hp / me().max_hp : 1; }

bool is_wounded() { return me().contains_buff(buff_id::light_wound) || me().contains_buff(buff_id::heavy_wound); }

double power_share() { return me().get_power() / cap(); }

int months_to_cap() {
    // The gain is held to at least 1 so that the division is defined. With 30 still to go and 8 a
    // month, 3.75 is rounded up to 4 months. At the cap the result is 0.
    const int gain = std::max(1, me().process_xiulian(power_rank_tool::get_base_xiulian(me().max_rank())));
    return static_cast<int>(std::ceil((cap() - me().get_power()) / gain));
}

int free_bag_space() { return me().this_bag->space - me().this_bag->get_use_space(); }

std::vector<ref<item>> herbs() {
    std::vector<ref<item>> found = me().this_bag->get_range_by_type(item_type::lingbao);
    item::sort_item_by_rank(found);
    return found;
}

bool lacks_formation() {
    int count = 0;
    // An entry is a stack, so its number counts, not the entry.
    for (const ref<item>& entry : herbs()) count += entry->num;
    return count < breakthrough::formation_size;
}

double odds_against(float power) { return handicap() * me().get_power() / power; }

double odds() {
    const fight_data& fight = *game().f_data;
    // The other side starts at 1, so an empty one does not divide by zero.
    double ours = 0, theirs = 1;
    // Only the player's lost health is counted, and softened by the root: at a quarter of full
    // health the player still brings half of the might.
    for (const ref<character>& c : fight.pl) ours += might(*c) * (c->is_player() ? std::sqrt(health_share()) : 1);
    for (const ref<character>& c : fight.el) theirs += might(*c);
    return handicap() * ours / theirs;
}

}  // namespace qingya::playtest::senses
