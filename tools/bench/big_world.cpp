/*
 * Plays the game without a person at the controls until a wanted year, so that measurements start
 * from a world full of people and history. A grown world is kept per year and put in place by
 * saving it and loading it again, so the first and later visits take the same way in.
 */
#include "bench/big_world.hpp"

#include <map>

#include "activities/game_session.hpp"
#include "activities/world_options.hpp"
#include "core/character.hpp"
#include "core/ids/life_skill.hpp"
#include "core/ids/place.hpp"
#include "events/event_entity.hpp"
#include "platform/random.hpp"
#include "world/data_manager.hpp"
#include "world/home.hpp"
#include "world/map_info.hpp"
#include "world/map_tool.hpp"
#include "world/save_info.hpp"

namespace qingya::bench {
namespace {

constexpr int slot = 1;

void found_world() {
    // Seeded before the new game starts, so that its random choices repeat from run to run.
    rng::seed(1);
    game_session::start_new_game();
    user().settle();
    hold_story_windows();
    game().setting->m_num = world_setting::man_num::big;
    world_options::name_player("林", "青崖");
    world_options::confirm(gender::male);
    for (const map_info& place : map_info::get_list()) map_tool::unlock_map(place.id);
    map_tool::move_to_place(place_id::capital, false, false);
    // The player has been moved to the capital first and so cannot be standing in the place that
    // is removed.
    map_tool::remove_place(place_id::cliff_bottom);
    game().can_ac = game().can_move_map = game().can_run_time = game().is_fight_jiaocheng = true;

    const ref<character> player = game().player;
    player->this_race = race::man;
    player->life = 1000;
    player->change_power(100, element::gold);
    player->add_life_skill(life_skill_id::alchemy, 1);
    player->change_team(team_type::jianyi);
    player->change_organization(organization_type::danchen);
    home::get_home(place_id::capital);
}

save_info grow_world(int year) {
    found_world();
    // A year that the new game has already reached adds no months. Events are dropped before each
    // month, so they neither pile up nor hold up the time.
    while (game().tm->now_year < year) {
        game().em->clear_all_event();
        game_session::time_run(false);
        user().settle();
    }
    // The last month leaves events behind too, and these must not enter the saved world.
    game().em->clear_all_event();
    for (const ref<character>& person : game().everybody()) person->set_equip_index();
    save_info grown;
    grown.data = data_manager::data;
    return grown;
}

}  // namespace

playtest::driver& user() {
    // Never destroyed: Qt cannot be shut down among the static objects.
    static auto* const instance = new playtest::driver;
    return *instance;
}

void enter_year(int year) {
    static std::map<int, save_info> worlds;
    // Painting is off while the world is grown and loaded, and on again before the last settle, so
    // that this one includes the drawing.
    user().paints = false;
    if (!worlds.contains(year)) worlds.emplace(year, grow_world(year));
    save_info::save(worlds.at(year), slot);
    game_session::load_game(slot);
    user().paints = true;
    user().settle();
}

// Marks an event as already running. Nothing here takes the mark back.
void hold_story_windows() { event_entity::is_eventing = true; }

}  // namespace qingya::bench
