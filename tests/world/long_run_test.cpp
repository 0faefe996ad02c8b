/*
 * Plays whole worlds for years without a player's answers and compares complete snapshots of the
 * state as JSON. settle_down sets up a world from a seed, pass_years runs its months, and
 * save_and_load swaps the world for its saved copy in between.
 */
#include "core/ids/life_skill.hpp"
#include "core/ids/place.hpp"
#include "events/event_entity.hpp"
#include "support/game_test.hpp"
#include "world/home.hpp"
#include "world/map_info.hpp"
#include "world/map_tool.hpp"
#include "world/save_info.hpp"

namespace qingya {
namespace {

// A world in which the player holds everything that has a monthly routine.
class long_run : public rules_test {
protected:
    void settle_down(int seed, world_setting::man_num population) {
        // Seeded before the world is created, so its creation is repeatable too. The parity of the
        // seed also picks the sect and the organization.
        rng::seed(seed);
        start_game(population);
        // Nobody is there to answer the story windows.
        event_entity::is_eventing = true;
        player->life = 1000;
        player->add_life_skill(life_skill_id::alchemy, 1);
        home::get_home(0);
        for (const map_info& place : map_info::get_list()) {
            if (place.id != place_id::cliff_bottom) map_tool::unlock_map(place.id);
        }
        player->change_team(seed % 2 ? team_type::jianyi : team_type::yaocang);
        player->change_organization(seed % 2 ? organization_type::danchen : organization_type::weisheng);
        for (int i = 0; i < 5; ++i) game().zhiyuan.push_back(character::first_generated_id + i);
    }

    static void pass_years(int years) {
        for (int month = 0; month < 12 * years; ++month) {
            game().tm->run_time();
            // Unanswered events would otherwise pile up over the years and end up in the
            // snapshots.
            game().em->clear_all_event();
        }
    }

    static std::string state() {
        // Brings the equipment indexes up to date first, so that snapshots do not differ by stale
        // ones.
        for (const auto& c : game().everybody()) c->set_equip_index();
        return to_json(data_manager::data);
    }

    // Goes on with the game as it comes back from a slot.
    static void save_and_load() {
        const std::string before = state();
        save_info info;
        info.data = data_manager::data;
        save_info::save(info, game().save_id);
        data_manager::data = save_info::load_data(game().save_id).data;
        // Has to follow the load and precede the comparison. The world object is a new one from
        // here on, so references into the old world no longer reach the game.
        for (const auto& c : game().everybody()) c->bind_master();
        // Compared inside EXPECT_TRUE, which keeps a failure from printing two entire worlds.
        EXPECT_TRUE(state() == before) << "in year " << game().tm->now_year;
    }
};

TEST_F(long_run, big_worlds_outlive_their_eras) {
    for (const int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        settle_down(seed, world_setting::man_num::big);
        for (int i = 0; i < 4; ++i) {
            pass_years(80);
            save_and_load();
        }
        EXPECT_EQ(game().tm->get_date_string(), "兴安七十一年正月");
    }
}

TEST_F(long_run, a_save_and_load_on_the_way_changes_nothing_that_follows) {
    const auto play = [this](bool reload) {
        settle_down(2, world_setting::man_num::big);
        pass_years(3);
        if (reload) save_and_load();
        pass_years(3);
        return state();
    };
    // Both plays start over from the same seed. A random number drawn by saving or loading, or a
    // field lost on the way, would change the three years that follow.
    EXPECT_TRUE(play(false) == play(true));
}

}  // namespace
}  // namespace qingya
