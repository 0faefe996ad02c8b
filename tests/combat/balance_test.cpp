// What the numbers in the tables have to add up to, measured by fighting.

#include "combat/typical_player.hpp"
#include "core/ids/beast.hpp"
#include "core/ids/event.hpp"
#include "core/ids/place.hpp"
#include "core/textasset_datas.hpp"
#include "world/area_scan_map.hpp"
#include "world/place_entity.hpp"

namespace qingya {
namespace {

using namespace event_id;

// Plays whole battles and checks that the power given to a player leads to the expected outcome.
// The tests pass a fight, a power and an optional setup to wins, which plays it once per career
// and returns the victories, to be held against a bound. The number of careers is right while
// career::rhino is the last one and the values run from 0 without gaps.
constexpr int career_count = static_cast<int>(career::rhino) + 1;

class balance_test : public typical_player {
protected:
    // One battle for each career, none of which may drag on. Returns how many were won.
    int wins(int fight_id, float power, const std::function<void()>& prepare) {
        int won = 0;
        for (int path = 0; path < career_count; ++path) {
            // Each career restarts from its own seed, so a count can be repeated and does not hang
            // on the fights played before.
            rng::seed(path + 1);
            become(static_cast<career>(path), power);
            if (prepare) prepare();
            const bout played = play(fight_id);
            EXPECT_TRUE(played.result) << "no end for career " << path;
            won += played.result == battle_result::won;
        }
        return won;
    }

    std::function<void()> tracking(int beast) {
        return [this, beast] {
            // Runs later, inside wins, once per career. The area has to be entered first, since
            // the beast is set on the place where the player then stays.
            enter_area(place_id::lost_forest, 1);
            game().now_stay_place()->set_beast(beast);
        };
    }
};

TEST_F(balance_test, story_fights_are_won_by_the_prepared_and_lost_by_the_rash) {
    const auto in_the_valley = [this] { enter_area(place_id::windy_valley, 1); };
    const auto at_the_villa = [this] { raise_sword_demon(false); };
    const auto after_the_villa = [this] { raise_sword_demon(true); };
    struct expectation {
        int fight_id;
        float rash_power;  // wins fewer than half; 0 when nobody should lose
        float due_power;   // wins at least seven of ten
        std::function<void()> prepare = {};
    };
    const std::vector<expectation> cases = {
        {avatar_trial, 0, 5},
        {sect_errand_monster, 20, 80},
        {blocking_tree, 60, 150},
        {beast_hunt, 30, 100, tracking(beast_id::giant_tree)},
        {wind_snake, 700, 1300, in_the_valley},
        {beast_hunt, 1500, 2800, tracking(beast_id::scaled_beast)},
        {beast_hunt, 2000, 4500, tracking(beast_id::boar_king)},
        {villa_battle, 1000, 20000, at_the_villa},
        {sword_demon_battle, 15000, 35000, after_the_villa},
        {sword_demon_duel, 30000, 60000, after_the_villa},
        {deep_sea_beast, 15000, 30000},
        {great_bird, 20000, 60000},
    };
    for (const expectation& each : cases) {
        SCOPED_TRACE(text::format("fight {0}, due at {1}", each.fight_id, each.due_power));
        if (each.rash_power > 0) {
            EXPECT_LT(wins(each.fight_id, each.rash_power, each.prepare), 5);
        }
        // A rash_power of 0 skips the first run and asks every career to win, as in avatar_trial
        // at 5. For wind_snake it takes at most 4 wins at 700 and at least 7 at 1300.
        EXPECT_GE(wins(each.fight_id, each.due_power, each.prepare), each.rash_power > 0 ? 7 : career_count);
    }
}

TEST_F(balance_test, the_master_of_an_area_falls_to_a_player_clearly_stronger) {
    for (const area_scan_map& area : textasset_datas::records<area_scan_map>("area_scan_map")) {
        const bool is_haunted = area.target_id == place_id::haunted_wilds || area.target_id == place_id::haunted_depths;
        for (const int depth : {1, area.max_depth}) {
            SCOPED_TRACE(text::format("{0}, depth {1}", area.name, depth));
            // Depths count from 1, the table from 0. A base of 100 gives a player of 220, or 350
            // in the two haunted areas.
            const float power = area.base_enemy_power.at(depth - 1) * (is_haunted ? 3.5f : 2.2f);
            EXPECT_GE(wins(exploration_boss, power, [&] { enter_area(area.target_id, depth); }), 7);
        }
    }
}

// Here attack is no higher than defence, or nearly all of it is turned aside, and there is no running away.
TEST_F(balance_test, a_fight_with_basic_attacks_alone_comes_to_an_end) {
    const auto keep_to_basics = [this] {
        for (skill_slot& slot : player->find_now_skill_system()->skill_slots) {
            // The id is checked before the lookup, so slots already at -1 are passed over. Skills
            // that cost at most 1 mp stay.
            if (slot.skill_id >= 0 && skill::get_skill_by_id(slot.skill_id)->mp > 1) slot.skill_id = -1;
        }
    };
    for (const int fight_id : {heart_demon, winery_dummy}) {
        SCOPED_TRACE(fight_id);
        // The count is dropped: the check is the expectation inside wins that each battle has a
        // result.
        wins(fight_id, 190, keep_to_basics);
    }
}

}  // namespace
}  // namespace qingya
