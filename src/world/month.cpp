/*
 * Advances the world by a month and runs everything that depends on the date. run_time moves the
 * calendar, then processes the month, the year if it has turned, the season if it has changed, and
 * last refills the action points. Characters act first in a month, followed by the estate, places,
 * organizations and teams. These steps can change the very lists being worked through, so the
 * loops over them use copies.
 */
#include <algorithm>

#include "activities/game_session.hpp"
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/character_tool.hpp"
#include "core/data_keys.hpp"
#include "core/ids/event.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/place.hpp"
#include "core/messages.hpp"
#include "core/random_tool.hpp"
#include "core/screens.hpp"
#include "events/scripts/qinglan.hpp"
#include "platform/numbers.hpp"
#include "platform/text.hpp"
#include "world/consignments.hpp"
#include "world/data_manager.hpp"
#include "world/home.hpp"
#include "world/map_tool.hpp"
#include "world/organization.hpp"
#include "world/place_entity.hpp"
#include "world/team.hpp"

namespace qingya {
namespace {

// `player_home` is read even when the player has no estate, so it must always be set.
bool is_in_world(const ref<character>& c) {
    return contains(game().npcs, c) || contains(game().partners, c) || contains(game().player_home->home_npc, c);
}

// Anybody's turn may kill, hide or move anybody else, so the order is fixed beforehand: nobody has two turns, and
// nobody who has left the world has one.
void give_everybody_a_turn(void (character::*turn)()) {
    std::vector<ref<character>> order;
    for (const auto* list : {&game().partners, &game().npcs, &game().player_home->home_npc}) {
        // Each list is taken from its back to its front. The copied references also keep a
        // character alive who is dropped from the lists before their turn.
        order.insert(order.end(), list->rbegin(), list->rend());
    }
    ((*game().player).*turn)();
    for (const auto& c : order) {
        if (is_in_world(c)) ((*c).*turn)();
    }
}

template <class Key, class Value>
std::vector<Value> values_of(const ordered_map<Key, Value>& map) {
    // A month's run may add or remove map entries, which could upset a loop over the map itself.
    // An entry removed on the way still gets its run, and one added waits for the next month.
    std::vector<Value> values;
    values.reserve(map.size());
    for (const auto& entry : map) values.push_back(entry.second);
    return values;
}

// An entry holds the event id in `x` and the months left in `y`; one that stands at 1 lapses in
// this run. The ids are gathered first, so no event is removed while the list is being walked.
void expire_actions(place_entity& place) {
    std::vector<int> expired;
    for (doubles& entry : place.time_remove_event) {
        entry.y -= 1;
        if (entry.y <= 0) expired.push_back(to_int(entry.x));
    }
    std::erase_if(place.time_remove_event, [](const doubles& entry) { return entry.y <= 0; });
    for (const int event : expired) place.remove_event_by_id(event);
}

void drift_island() {
    // With weights of 0.5, 0.25 and 0.25 these corners give the point (1671, 1062).
    game().sanxiandao_position = map_tool::get_random_triangle_point({1828, 410}, {1828, 1714}, {1200, 1714});
    main_screen().start_map_ui();
}

void run_place(place_entity& place) {
    place.run_beast();
    expire_actions(place);
    if (place.id == place_id::cold_cave)
        place.set_data(place_key::ice_leaf_growth, place.get_data(place_key::ice_leaf_growth) + 1);
    // The island has no step of its own: it drifts when the talisman sect's record is run, so
    // without that record it stays put.
    if (place.id == place_id::talisman_sect) drift_island();
}

void restock_winery() {
    const auto& unlocked = game().big_map_data.at(static_cast<int>(map_type::qizhou));
    if (contains(unlocked, place_id::winery)) game().update_wine_store();
}

void renew_monthly_allowances() {
    // The counter is reset only if it exists, so this does not create it.
    if (contains(game().temp_value, story_key::stones_sold)) game().set_temp_value(story_key::stones_sold, 0);
    game().qiecuo_hsitory.clear();
    game().can_get_qiecuo_xiuwei = true;
}

void refill_action_points() {
    const auto [points, cha] = game().get_max_ac_point();
    // Unused points are lost but debt carries over: with 100 points a month, 20 left gives 100 and
    // -30 gives 70.
    game().now_ac_point = std::min(game().now_ac_point, 0) + points;
    if (cha <= 0) return;
    game().player->tell(text::format("你因为每月要奔波的事务过多而导致身体有些欠佳,修为也退步了(修为-{0})", cha));
    game().player->change_power(static_cast<float>(-cha), element::none);
}

// Adding bounties up never yields less than the largest of them, so one wanted member makes a wanted party.
bool is_party_wanted() {
    return game().player->reward > 0 || any_of(game().partners, [](const ref<character>& c) { return c->reward > 0; });
}

}  // namespace

void time_manager::run_time() {
    const bool is_new_year = ++now_month > 12;
    if (is_new_year) {
        now_month = 1;
        ++now_year;
    }
    process_month();
    if (is_new_year) process_year();
    // Months 1 to 3 give 0, months 4 to 6 give 1, and month 12 gives 3. The comparison makes the
    // season's turn run only on a change.
    if (const auto month_season = static_cast<season>((now_month - 1) / 3); month_season != now_season) {
        now_season = month_season;
        process_season();
    }
    refill_action_points();
    // A debt larger than the refill is still below zero here: -150 with 100 points leaves -50, and
    // more time has to pass.
    if (game().now_ac_point < 0) game_session::time_run(false);
}

void time_manager::process_month() {
    data_manager& data = game();
    give_everybody_a_turn(&character::month_process);
    if (data.has_estate()) data.player_home->home_month_run();
    for (const auto& place : values_of(data.place_entitys)) run_place(*place);
    for (const auto& faction : values_of(data.organizations)) faction->run();
    for (const auto& sect : values_of(data.teams)) sect->month_run();
    restock_winery();
    data.tam->task_time_process();
    data.liuyan_process();
    renew_monthly_allowances();
    main_screen().update_ez_place_button();
    for (const auto& back : character_tool::count_down_absences()) {
        if (back->id == npc_id::teahouse_owner) tell_qinglan_back();
    }
    run_time_event();
    settle_consignments();
    // The arrest roll is skipped while either flag is set, and the chance built up so far is kept.
    if (!data.is_zuolao && !data.xiulianing) player_reward_process();
}

void time_manager::process_year() {
    // Emptied before the yearly steps, so what they write to the log remains readable.
    messages().clear_log();
    dynast_process();
    shemian_process();
    world_process();
    give_everybody_a_turn(&character::year_process);
    // Whatever still lies in the places' bags is gone at each new year.
    for (const auto& [id, place] : game().place_entitys) place->this_bag->clear_all_items();
}

void time_manager::process_season() { give_everybody_a_turn(&character::season_process); }

void time_manager::player_reward_process() {
    if (!is_party_wanted()) return;
    // Each month without an arrest adds 0.1 to the chance, so after three it is the base plus 0.3.
    // An arrest sets the extra back to 0.
    if (random_tool::random_value(game().player, base_tongji_pro + temp_tongji_pro, false)) {
        temp_tongji_pro = 0;
        game().em->add_event(event_id::arrest);
    } else {
        temp_tongji_pro += 0.1f;
    }
}

}  // namespace qingya
