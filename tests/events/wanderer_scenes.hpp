/*
 * Helpers that write a situation straight into the game and scene state, so that a test can show
 * an event without playing up to it. They build on one another: explore travels first, and
 * be_at_sea first hands over a boat. Later calls overwrite what earlier ones set.
 */
#pragma once

#include "core/data_keys.hpp"
#include "core/ids/event.hpp"
#include "core/ids/place.hpp"
#include "core/scene_state.hpp"
#include "support/people.hpp"
#include "world/area_scan_map.hpp"
#include "world/home.hpp"
#include "world/map_tool.hpp"

// The situations in which quarrels, voyages, explorations and the estate's events occur.
namespace qingya::wanderer_scenes {

inline void travel_to(int place) {
    // Unlocking comes before the move, so a test may name a place the player has not yet
    // discovered.
    map_tool::unlock_map(place);
    map_tool::move_to_place(place, false, false);
}

inline ref<character> add_bystander(int reputation = 0) {
    const auto bystander = add_plain_npc();
    bystander->place = game().now_place;
    bystander->world_effect = reputation;
    return bystander;
}

// The scene's current character and its interaction target must be the same person, so one
// bystander fills both.
inline ref<character> pick_quarrel() { return scene().now_character = scene().jiaohu_target = add_bystander(); }

inline void own_boat(int id) {
    game().boat_id = id;
    game().boat_life = data_manager::get_boat_max_life(id);
}

inline void be_at_sea() {
    own_boat(1);
    game().boat_length = 2;
    // The flag that tells a voyage under way; the voyage tests expect it to fall on return or
    // wreck.
    game().xiulianing = true;
}

inline void explore(int place) {
    travel_to(place);
    game().now_area_scan_map = area_scan_map::get_list_by_id(place);
    game().now_area_scan_map->now_depth = 1;
    // Raises the limit at the index given by lingbao_range.x to 100, so that finds there are not
    // cut short.
    game().now_area_scan_map->lingbao_limit[static_cast<int>(game().now_area_scan_map->lingbao_range.x)] = 100;
    game().set_temp_value(story_key::chosen_depth, 1);
}

// Opens the menu of one plot of a small estate.
inline ref<home_block> own_plot(int building) {
    // Has to run first: the next line takes the first block of player_home.
    home::get_home(0);
    game().now_hb = game().player_home->blocks.front();
    game().now_hb->build = home_build::get_home_build_by_id(building);
    return game().now_hb;
}

}  // namespace qingya::wanderer_scenes
