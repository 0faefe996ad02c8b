/*
 * Changes a character's hp, mp and money, and builds the form he takes in combat. hp and mp are
 * held between 0 and their maximum, and a change to the player is followed by a refresh of the
 * main screen. Both recovery methods go through change_hp and change_mp, so the same limits apply
 * to them.
 */
#include <algorithm>

#include "activities/game_session.hpp"
#include "combat/fight_character.hpp"
#include "combat/skill_system.hpp"
#include "core/character.hpp"
#include "core/ids/buff.hpp"
#include "core/messages.hpp"
#include "core/screens.hpp"

namespace qingya {

void character::change_hp(float value) {
    hp = std::max(0.f, std::min(hp + value, max_hp));
    // At 0 the player's life ends through game_session, while others go through dead().
    if (hp <= 0) {
        if (is_player()) {
            game_session::end_rebirth("血气亏损");
        } else {
            dead();
        }
    }
    if (is_player()) main_screen().update_hp_mp_slider();
}

void character::change_mp(float value) {
    mp = std::max(0.f, std::min(mp + value, max_mp));
    if (is_player()) main_screen().update_hp_mp_slider();
}

// mp returns here just for skill systems of type half, and plague blocks the hp part.
void character::recovery_hp_mp() {
    if (find_now_skill_system()->mp_type == mp_type::half) change_mp(max_mp / 2);
    if (!contains_buff(buff_id::plague)) change_hp(max_hp / 2);
}

void character::recovery_all_hp_mp() {
    // Adding the whole maximum is enough, as the clamp cuts off the surplus: 30 of 100 becomes
    // 130, then 100.
    change_mp(max_mp);
    change_hp(max_hp);
}

bool character::change_money(const money& amount) {
    const auto change = amount.get_all_copper();
    // Spending the exact sum is allowed. Other characters aren't checked, so their money can drop
    // below zero.
    if (is_player() && change < 0 && -change > this_money.get_all_copper()) {
        global_tips::tips("金钱不足");
        return false;
    }
    this_money = this_money + amount;
    this_money.simple();
    if (is_player()) main_screen().update_player_money();
    return true;
}

ref<fight_character> character::get_fc() {
    auto combatant = make_ref<fight_character>();
    combatant->base_character = self();
    combatant->init_process_skill();
    combatant->calculate_base_value(nullptr);
    return combatant;
}

}  // namespace qingya
