// Quarrels and crime, the sea, exploration and the estate.
#include "core/ids/build.hpp"
#include "events/event_scenes.hpp"
#include "events/scripts/script_tools.hpp"
#include "events/wanderer_scenes.hpp"

namespace qingya {
namespace {

using namespace wanderer_scenes;

void quarrel() { pick_quarrel(); }

// One bounty of 60 serves arrest, sentencing and surrender alike, so a change to the sum reaches
// those three rows.
void wanted() { game().player->reward = 60; }

// The flag and the time are set as a pair, which gives a prisoner who still has 3 left to serve.
void imprisoned() {
    game().is_zuolao = true;
    game().zuolao_time = 3;
}

// boat_life is written after own_boat, so 50 stands whatever own_boat sets. The coin is there for
// the scenes ashore, which include the repair.
void worn_boat() {
    own_boat(0);
    game().boat_life = 50;
    game().player->change_money(money(0, 1, 0));
}

void at_sea_in_company() {
    be_at_sea();
    character_tool::become_partner(add_bystander());
}

// The item is a template argument and not a parameter: each instantiation is then a function that
// takes nothing, the form in which the table names its setups.
template <item_type Type, int Id>
void at_sea_carrying() {
    be_at_sea();
    give_item(Type, Id);
}

void in_forest() { explore(place_id::lost_forest); }

// Written as a template for the same reason as at_sea_carrying; plot_with<build_id::villa>, for
// example, calls own_plot with the villa.
template <int Building>
void plot_with() {
    own_plot(Building);
}

// The stored home_base_place has to name the place that in_forest() explores, so a change of
// forest there needs the same change here.
void homestead_marked() {
    in_forest();
    own_plot(build_id::empty_ground);
    game().set_temp_value("home_base_place", place_id::lost_forest);
}

void at_quarry() { travel_to(place_id::hanming_city); }

const scene_table quarrels_and_crime = {
    {event_id::spar, quarrel},
    {event_id::attack, quarrel},
    {event_id::attack_won, quarrel},
    {event_id::attack_lost, quarrel},
    {event_id::character_news, quarrel},
    {event_id::arrest, wanted},
    {event_id::sentencing, wanted},
    {event_id::give_oneself_up, wanted},
    {event_id::prison_month, imprisoned},
    {event_id::death_row_month, imprisoned},
};

// The harbour and repair rows do not put the player at sea; the remaining rows go through
// be_at_sea, directly or by a setup that calls it first.
const scene_table sea = {
    {event_id::harbour, worn_boat},
    {event_id::boat_repair, worn_boat},
    {event_id::set_sail, be_at_sea},
    {event_id::voyage_menu, be_at_sea},
    {event_id::leg_out, be_at_sea},
    {event_id::leg_home, be_at_sea},
    {event_id::sea_fishing, be_at_sea},
    {event_id::sea_storm, be_at_sea},
    {event_id::sea_reef, be_at_sea},
    {event_id::sea_monster, be_at_sea},
    {event_id::sea_companion, at_sea_in_company},
    {event_id::deep_sea_lure, at_sea_in_company},
    {event_id::sea_reading, at_sea_carrying<item_type::book, book_id::thousand_characters>},
    {event_id::friendly_sea_monster, at_sea_carrying<item_type::food_mate, food_mate_id::yellow_croaker>},
};

const scene_table wilderness = {
    {event_id::exploration_entry, in_forest},  {event_id::exploration_start, in_forest},
    {event_id::exploration_fight, in_forest},  {event_id::exploration_elite_fight, in_forest},
    {event_id::exploration_rest, in_forest},   {event_id::exploration_temple, in_forest},
    {event_id::exploration_trader, in_forest}, {event_id::exploration_boss, in_forest},
    {event_id::exploration_end, in_forest},
};

// Searching for and finding a homestead need the forest alone, while building on it and defending
// it also need the plot and the marked place.
const scene_table estate = {
    {event_id::estate_plot, plot_with<build_id::lumber_camp>},
    {event_id::estate_demolish, plot_with<build_id::villa>},
    {event_id::estate_build_list, plot_with<build_id::empty_ground>},
    {event_id::estate_expansion, plot_with<build_id::empty_ground>},
    {event_id::homestead_search, in_forest},
    {event_id::homestead_found, in_forest},
    {event_id::homestead_build, homestead_marked},
    {event_id::estate_raid, homestead_marked},
    {event_id::workplace, at_quarry},
    {event_id::paid_labour, at_quarry},
};

}  // namespace
}  // namespace qingya
