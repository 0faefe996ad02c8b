/*
 * Chooses what to do next and returns to the main screen afterwards. The order is fixed: passing
 * the month when time is short, then the first pressing need that is due, then a step of the
 * ambition, and last a pastime drawn by weight. Needs keep their next month in `bot::notes`, which
 * lasts for one life.
 */
#include "playtest/bot/goals/goal.hpp"

#include "playtest/bot/policies/policy.hpp"
#include "playtest/bot/senses.hpp"
#include "world/data_manager.hpp"

namespace qingya::playtest {
namespace {

struct need {
    // Also the key in `bot::notes`, so two needs must not share one.
    const char* name;
    bool (*presses)(bot&);
    void (*pursue)(bot&);
    // So that a need that cannot be met does not take up the whole life.
    int months_between_tries;
};

// The most urgent first.
constexpr need needs[] = {
    {"settings", wants_other_settings, change_settings, 1},
    {"loadout", has_new_arts, arrange_loadout, 0},
    {"rest", is_hurt, rest, 0},
    {"hand in", has_quest_to_hand_in, hand_in_quest, 1},
    {"items", has_useful_item, use_items, 2},
    {"sword sect", is_bound_for_sword_sect, join_sword_sect, 0},
    {"talisman sect", is_bound_for_talisman_sect, join_talisman_sect, 0},
    {"escort agency", is_bound_for_escort_agency, join_escort_agency, 1},
    {"bag", has_full_bag, make_room, 12},
    {"method", can_raise_method, raise_method, 1},
    {"breakthrough", can_break_through, break_through, 2},
};

struct pastime {
    double weight;
    void (*pursue)(bot&);
};

// Built anew for each draw, since the weights follow the state of the game. At a whim of 0.5,
// going to sea weighs 1 with 16000 copper and 0.025 with 1000.
std::vector<pastime> pastimes(const bot& b) {
    const style& temper = b.temper;
    return {
        {5, try_actions},
        {2.5, wander},
        {1, explore},
        {has_quest_to_follow() ? 3. : 0, follow_quest},
        {2 * temper.whim, persist},
        {(b.purpose.shuns("出海")    ? 0
          : senses::copper() > 15000 ? 2
                                     : 0.05) *
             temper.whim,
         put_to_sea},
        {0.2 + 3 * temper.whim, meet_somebody},
        {senses::power_share() < 1 ? temper.diligence : temper.diligence / 2, cultivate},
        {temper.whim, browse},
        {temper.whim / 8, save_and_load},
    };
}

void choose_and_pursue(bot& b) {
    if (b.is_time_short() && game().can_run_time) return void(b.press("过月"));
    for (const need& each : needs) {
        int& next_try = b.notes[each.name];
        if (senses::month() < next_try || !each.presses(b)) continue;
        // Set before the pursuit, which may throw. A bag tried in month 5 waits until month 17,
        // whether or not room was made.
        next_try = senses::month() + each.months_between_tries;
        return each.pursue(b);
    }
    if (!game().can_ac) return void(b.press("过月"));
    if (pursue_ambition(b)) return;
    // A step may have given up half way.
    return_to_main_screen(b);
    const std::vector<pastime> offered = pastimes(b);
    std::vector<double> weights;
    for (const pastime& each : offered) weights.push_back(each.weight);
    // The first three weights are fixed and positive, so there is always something to draw.
    offered.at(b.luck.weighted(weights)).pursue(b);
}

}  // namespace

void pursue_next_goal(bot& b) {
    choose_and_pursue(b);
    return_to_main_screen(b);
}

}  // namespace qingya::playtest
