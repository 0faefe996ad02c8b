/*
 * Holds the small operations on the running game's state that other rules call. Much of it turns
 * on `now_place`: the current place entity, the city test, the local price index and the auction
 * test are all worked out from it on demand, so nothing has to be refreshed after a move.
 * `set_place` is what keeps the player and the partners in step with it.
 */
#include "world/data_manager.hpp"

#include <algorithm>

#include "core/character.hpp"
#include "core/ids/achievement.hpp"
#include "core/ids/area.hpp"
#include "core/ids/items.hpp"
#include "core/screens.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "world/home.hpp"
#include "world/map_tool.hpp"
#include "world/place_entity.hpp"

namespace qingya {
namespace {

// Removes the first entry with this id and leaves the list alone when there is none.
void remove_action(std::vector<ac_event>& actions, int event_id) {
    const auto found = std::ranges::find(actions, event_id, &ac_event::event_id);
    if (found != actions.end()) actions.erase(found);
}

}  // namespace

data_manager::data_manager() : player_home(make_ref<home>()) {}

void data_manager::set_temp_value(const std::string& s, float v) { temp_value[s] = v; }

void data_manager::remove_temp_value(const std::string& s) { temp_value.erase(s); }

int data_manager::get_a_npc_index() { return random_npc_index++; }

ref<place_entity> data_manager::now_stay_place() const { return value_or(place_entitys, now_place); }

// Needs `now_place` to have an entry in `place_entitys`, since the name is read without a null
// test.
bool data_manager::is_in_city() const { return text::contains(now_stay_place()->name, "城区"); }

float data_manager::now_zhou_wujia() const {
    return zhou_wujia.at(static_cast<int>(map_tool::get_place_zhou(now_place)));
}

void data_manager::set_place(int place, bool open_place_ac) {
    now_place = place;
    player->place = place;
    for (const auto& partner : partners) partner->place = place;
    // Comes last, so that the screen opens with everybody already at the new place.
    if (open_place_ac) main_screen().open_ac_plane();
}

bool data_manager::can_enter_paimai() const {
    // Auctions run in months 3, 6, 9 and 12. Having entered one at place 12 in month 6 bars only
    // the pair (12, 6); another place is still open that month.
    const doubles this_auction(static_cast<float>(now_place), static_cast<float>(tm->now_month));
    return tm->now_month % 3 == 0 && near_paimai != this_auction;
}

// The home object exists from construction on, so its area, not a null test, tells whether there
// is an estate.
bool data_manager::has_estate() const { return player_home->area_id != area_id::none; }

void data_manager::set_home(ref<home> h) {
    player_home = h;
    achievement_data.push_back(achievement_id::own_estate);
}

void data_manager::remove_organization_ac(int id) { remove_action(organization_ac_list, id); }

void data_manager::remove_team_ac(int id) { remove_action(team_ac_list, id); }

void data_manager::update_wine_store() {
    // The assignment discards the old stock. Four wines are always on offer, and the three below
    // are each drawn separately.
    wine_store = {{food_id::light_wine, 2},
                  {food_id::house_wine, 2},
                  {food_id::strong_wine, rng::between(2, 6)},
                  {food_id::taochan_wine, rng::between(3, 6)}};
    if (rng::chance(0.5f)) wine_store.emplace_back(food_id::heady_wine, rng::between(3, 6));
    if (rng::chance(0.5f)) wine_store.emplace_back(food_id::fierce_wine, rng::between(3, 6));
    if (rng::chance(0.1f)) wine_store.emplace_back(food_id::aged_wine, rng::between(5, 6));
}

}  // namespace qingya
