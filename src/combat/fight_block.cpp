#include "combat/fight_block.hpp"

#include "combat/fight_character.hpp"
#include "combat/fight_plane.hpp"
#include "combat/summoner.hpp"
#include "core/character.hpp"
#include "platform/log.hpp"

namespace qingya {

void fight_block::calculate_base_data(ref<character> c, bool is_summon) {
    fc = is_summon ? make_ref<summoner>() : make_ref<fight_character>();
    fc->base_character = c;
    fc->is_summon = is_summon;
    // A summon's id is its kind, which may be the id of a partner as well.
    fc->is_help = is_summon || (!c->is_player() && !c->is_partner());
    fc->init_process_skill();
    fc->calculate_base_value(self());
}

bool fight_block::advance_gauge() {
    constexpr float moves_per_second = 25;
    timer = 1 - timer;
    if (timer == 1) return false;
    fc->_speed += fc->speed / moves_per_second;
    return fc->_speed >= gauge_max;
}

void fight_block::runing() {
    fight_plane& plane = battle();
    plane.is_runing = true;
    plane.now_run_fc = fc;
    frames().time_scale = 0;
    fc->_speed = 0;
    ++fc->run_timer;

    // Time stands still until the turn is closed, so not even an error may leave it open.
    bool is_players_choice = false;
    guarded([&] {
        plane.update_fight_info(fc->_name() + "开始行动------");
        if (!fc->process_buff_start_round() || !fc->process_skill_start_round()) return;
        if (!fc->is_player_controlled()) return fc->auto_fight();
        plane.display_run_plane();
        is_players_choice = true;
    });
    if (!is_players_choice) plane.end_round();
}

}  // namespace qingya
