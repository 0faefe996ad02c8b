/*
 * Works out the player's action point budget and spends from it. A spend first lowers the points,
 * then applies the effects of talent, wine and method, which depend on its size, and then either
 * runs time on or refreshes the time display. The deadly restriction is tested last.
 */
#include <algorithm>

#include "activities/game_session.hpp"
#include "combat/skill_system.hpp"
#include "core/buff.hpp"
#include "core/character.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/method.hpp"
#include "core/ids/talent.hpp"
#include "core/screens.hpp"
#include "events/event_entity.hpp"
#include "platform/numbers.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"

namespace qingya {
namespace {

constexpr int faction_duties = 60;
constexpr int least_budget = 60;
constexpr float deadly_restriction = 5;

void work_out(character& player, int point) {
    // Judged per spend, not in total: 50 points at once give the same 2 as 10, and two spends of 9
    // give nothing.
    if (point < 10 || !player.has_talent(talent_id::fitness_fanatic)) return;
    player.change_power(2, element::strength);
    player.tell(player.name + "触发健身狂效果:体魄+2");
}

void feel_the_wine(character& player, int point) {
    const auto wine = player.find_buff(buff_id::taochan_wine);
    if (!wine) return;
    const int points_per_stack = wine->wine_points_per_layer();
    // Leftover points are lost: at 20 points per stack, a spend of 50 adds 2.
    const int stacks = points_per_stack > 0 ? point / points_per_stack : 0;
    if (stacks < 1) return;
    player.add_buff(buff_id::drunk, static_cast<float>(stacks));
    player.tell(text::format("{0}触发逃禅酒效果:醉意+{1}", player.name, stacks));
}

void temper_the_body(character& player, int point) {
    if (player.now_skill_system != method_id::basic_body) return;
    const auto method = player.find_now_skill_system();
    if (method->level < 2) return;
    // At level 5, a spend of 40 points gains 0.075 * 40 = 3.
    const float rate = method->level >= 6 ? 0.1f : method->level >= 4 ? 0.075f : 0.05f;
    const float gain = rate * static_cast<float>(point);
    player.change_power(gain, element::strength);
    player.tell(player.name + "触发" + method->_name() + "效果:增加" + text::fixed(gain, 2) + "体魄");
}

void tempt_the_restriction(const character& player) {
    const auto restriction = player.find_buff(buff_id::dao_restriction);
    if (!restriction || restriction->value0 < deadly_restriction || !rng::chance(0.5f)) return;
    event_entity::add_dead_event("你在行动的时候突然感受到来自更高层面的威压,不久后便陷入昏迷,不省人事......",
                                 "大道禁制");
}

}  // namespace

ac_budget data_manager::get_max_ac_point() const {
    const int base = max_ac_point - (player->organization == organization_type::none ? 0 : faction_duties);
    // The budget never falls below 60, and `cha` reports the shortfall made up: a maximum of 100
    // in a faction leaves 40, so `points` is 60 and `cha` 20.
    return {.points = std::max(base, least_budget), .cha = std::max(least_budget - base, 0)};
}

void data_manager::remove_ac_point(int point) {
    if (point == 0) return;
    // Held locally, so every effect falls on the character who spent the points, even if running
    // time changes `player`.
    const auto spender = player;
    now_ac_point -= point;
    work_out(*spender, point);
    feel_the_wine(*spender, point);
    temper_the_body(*spender, point);
    // Spending the last point exactly leaves 0 and does not run time; only going below does.
    if (now_ac_point < 0) {
        game_session::time_run(true);
    } else {
        main_screen().update_time_text();
    }
    tempt_the_restriction(*spender);
}

}  // namespace qingya
