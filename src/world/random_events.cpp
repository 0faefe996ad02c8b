/*
 * Fills and draws from the pools of random encounters: one shared by all provinces and one for
 * each province, indexed by the map_type number. get_random_event chooses between the shared pool
 * and that of the current province, and add_random_event puts further events into either.
 */
#include "core/ids/event.hpp"
#include "core/ids/task.hpp"
#include "platform/random.hpp"
#include "world/data_manager.hpp"

namespace qingya {
namespace {

constexpr float local_event_share = 0.6f;

}  // namespace

void data_manager::random_event_system_start() {
    using namespace event_id;
    all_random_event_pool = {storyteller_1,   storyteller_2,   storyteller_3,     storyteller_4,       storyteller_5,
                             chess_ending,    roadside_shrine, hermits_cave,      waterfall_tempering, sunrise_insight,
                             monk_sermon,     refugees,        old_mans_claim,    lantern_fair,        ferry_crossing,
                             village_wedding, night_inn,       stone_peach_rumour};
    // The reference return type matters: without it the assignments below would fill copies.
    const auto pool_of = [this](map_type zhou) -> auto& { return random_event_pool.at(static_cast<int>(zhou)); };
    pool_of(map_type::zhongzhou) = {capital_patrol};
    pool_of(map_type::qianzhou) = {pearl_diver, tide_watching};
    pool_of(map_type::hongzhou) = {dubious_treasure};
    pool_of(map_type::qizhou) = {battle_remains};
    pool_of(map_type::ningzhou) = {scholars_wager};
}

bool data_manager::check_have_random_event() const {
    return !all_random_event_pool.empty() || !random_event_pool.at(static_cast<int>(now_zhou)).empty();
}

void data_manager::get_random_event() {
    if (check_have_random_event()) {
        auto& local = random_event_pool.at(static_cast<int>(now_zhou));
        // With both pools filled the local one is chosen 60% of the time. If only one has events
        // it is used without a roll, so rng::take never gets an empty pool.
        const bool is_local = all_random_event_pool.empty() || (!local.empty() && rng::chance(local_event_share));
        em->insert_event(rng::take(is_local ? local : all_random_event_pool));
    } else {
        em->insert_temp_event("这次出去并没有发现什么奇遇,也没有什么历练。");
    }
    // This stands outside the branch, so a trip that finds nothing advances the task too.
    tam->advance_if_held(task_id::seek_encounter);
}

void data_manager::add_random_event(int id, int zhou) {
    (zhou == every_province ? all_random_event_pool : random_event_pool.at(zhou)).push_back(id);
}

std::vector<std::pair<map_type, int>> data_manager::get_team_random_list(team_type) { return {}; }

}  // namespace qingya
