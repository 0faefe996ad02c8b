// What every battle leaves behind, around the outcome of its own fight.

#include "combat/fight_plane.hpp"
#include "combat/outcomes/outcome.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/combo.hpp"
#include "core/ids/fight_buff.hpp"
#include "core/ids/wudao.hpp"
#include "core/power_rank.hpp"

namespace qingya {
namespace {

using outcomes::endings;
using outcomes::outcome;

// Plague stays with the person when its value0 is above a fifth of max_hp, whether or not the
// fight leaves wounds. With 1000 maximum hit points, 199 left is a heavy wound, 200 to 499 a light
// one, and 500 none.
void fight_close_process_for_character(fight_character& fc, bool leaves_wounds) {
    if (fc.is_summon) return;
    character& person = *fc.base_character;
    if (fc.buff_value(fight_buff_id::plague) > fc.max_hp * 0.2f) person.add_buff(buff_id::plague);
    const float health = fc.hp / fc.max_hp;
    if (leaves_wounds && health < 0.2f) {
        person.add_buff(buff_id::heavy_wound, 1);
    } else if (leaves_wounds && health < 0.5f) {
        person.add_buff(buff_id::light_wound);
    }
    fc.absorb_fallen_summons();
}

// The member pointer selects the won, lost or fled step of a table entry. Every table is searched,
// so an id listed in two of them would run both steps, in this order.
void run_ending(int fight_id, outcomes::step endings::*which, outcome& end) {
    using namespace outcomes;
    for (const table* fights :
         {&story_fights, &people_fights, &sword_sect_fights, &winery_fights, &sea_fights, &exploration_fights}) {
        const step ending = value_or(*fights, fight_id).*which;
        // Whatever goes wrong in it, the player still reads how the battle ended.
        if (ending) guarded([&] { ending(end); });
    }
}

// Needs a sword in hand and an existing sword track. The combo bonus is added before the
// multiplier: intelligence 20 gives 6, the combo makes it 9, and insight level 2 doubles that to
// 18.
void learn_from_the_sword(const ref<character>& player) {
    const ref<power_rank> track = player->get_power_rank(pr_type::jianyi);
    if (!track || !player->weapon || !player->weapon->is_weapon_type(skill_class::sword)) return;
    int gain = to_int(player->intelligence * 0.3f) + (player->has_combo(combo_id::born_swordsman) ? 3 : 0);
    if (const int level = value_or(player->wudao, wudao_id::sword_from_battle)) {
        gain = to_int(gain * (1 + 0.5f * level));
        game_tips::wudao_tip(player, wudao_id::sword_from_battle);
    }
    track->change_jianyi(gain);
    player->tell(text::format("此次战斗你领悟到了些许剑意(剑意+{0})", gain));
    game().tam->process_task(task_id::win_with_sword);
}

}  // namespace

// A spar leaves no wounds, though the other aftermath still applies.
void fight_plane::fight_close_process() {
    for (const bool is_player : {true, false}) {
        for (const ref<fight_block>& tile : side(is_player)) {
            fight_close_process_for_character(*tile->fc, fight_id != event_id::spar);
        }
    }
}

// The wounds and the result line come before the fight's own ending, so that ending works on a
// character already marked by the battle.
event_batch fight_plane::fight_end(bool result) {
    fight_close_process();
    outcome end{game().player, first_enemy};
    end.tell(result ? "战斗胜利！" : "战斗失败！");
    run_ending(fight_id, result ? &endings::won : &endings::lost, end);
    if (result) learn_from_the_sword(end.player);
    // Comes after the ending step, so the recovery also covers hit points lost there.
    if (end.player->contains_buff(buff_id::spider_blessing)) end.player->recovery_all_hp_mp();
    game().tam->advance_if_held(task_id::fight_battle);
    return end.batch;
}

event_batch fight_plane::run_end() {
    fight_close_process();
    // The message names the enemy now at the front of the side, who need not be the one the battle
    // opened with. At least one enemy must be present, since at throws on an empty list.
    outcome end{game().player, enemys.at(0)->fc};
    end.tell("你逃离了与" + end.first_enemy->name + "的战斗");
    // The ending step is given the opening enemy again, as in fight_end.
    end.first_enemy = first_enemy;
    run_ending(fight_id, &endings::fled, end);
    return end.batch;
}

}  // namespace qingya
