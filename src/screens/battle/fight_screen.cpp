/*
 * Builds the battle screen once and fills it anew for each battle. open() resets the parts, reads
 * the battle and starts a refresh in every frame; close() stops that and empties the screen.
 * Fighters' values, realm names and button captions are read each frame, while the menu is rebuilt
 * only when its revision has changed and the log only when update_log() has marked it stale. Tiles
 * are added or dropped when the battle calls update_tiles().
 */
#include "screens/battle/fight_screen.hpp"

#include "combat/fight_character.hpp"
#include "combat/fight_data.hpp"
#include "combat/fight_plane.hpp"
#include "core/messages.hpp"
#include "platform/text.hpp"
#include "screens/battle/battle_layout.hpp"
#include "screens/battle/battle_log.hpp"
#include "screens/battle/battle_menu_view.hpp"
#include "screens/battle/battle_side.hpp"
#include "screens/battle/battle_tutorial.hpp"
#include "screens/battle/fighter_info_plane.hpp"
#include "screens/battle/floating_numbers.hpp"
#include "screens/common/colors.hpp"
#include "world/data_manager.hpp"

namespace qingya {

fight_screen::fight_screen() : backdrop(ui::scenery::night) {
    add_top_row();
    title_ = &add<ui::label>(battle_layout::title, "", ui::theme::heading, ui::theme::gold).centered().outlined();
    // Reads info_ at the time of the press, which is why it can be made before the constructor has
    // set info_.
    const auto inspect = [this](ref<fight_character> fc) { info_->display_fc_info(fc); };
    players_ = &add<battle_side>(battle_layout::player_side, true, inspect);
    enemies_ = &add<battle_side>(battle_layout::enemy_side, false, inspect);
    log_ = &add<docked_battle_log>();
    log_->set_on_press([this] {
        // Refreshed while still closed, since the window then scrolls to its end; once open, it
        // would keep an older position.
        log_window_->refresh();
        log_window_->open();
    });
    menu_ = &add<battle_menu_view>();
    numbers_ = &add<floating_numbers>();
    log_window_ = &add<battle_log_window>();
    info_ = &add<fighter_info_plane>();
    hide();
}

void fight_screen::add_top_row() {
    // The captions stay empty until refresh() sets them. The realm is looked up at the press, so
    // one that has changed during the battle shows its present description.
    player_realm_ =
        &add<ui::button>(battle_layout::player_realm, "", [] { global_tips::tips(battle().player_place.info); });
    enemy_realm_ =
        &add<ui::button>(battle_layout::enemy_realm, "", [] { global_tips::tips(battle().enemy_place.info); });
    player_realm_->sub("我方炁界");
    enemy_realm_->sub("敌方炁界");
    speed_ = &add<ui::button>(battle_layout::time_controls.column(0, 2), "", [] { battle().toggle_speed(); });
    pause_ = &add<ui::button>(battle_layout::time_controls.column(1, 2), "", [] { battle().toggle_pause(); });
}

void fight_screen::open() {
    // Clears away the tiles, numbers, windows and tutorial of an earlier battle. It also works on
    // a screen that was never opened.
    close();
    // One character to a line, so that the name reads downwards in the narrow title column.
    title_->set(text::join(text::characters(battle().definition->name), "\n"));
    update_tiles();
    menu_->rebuild();
    update_log();
    if (!game().is_fight_jiaocheng) teach();
    refresh();
    each_frame_ = frames().every_frame([this](float) { refresh(); });
    show();
}

void fight_screen::close() {
    // The ticket goes first: no frame should refresh a screen that is being emptied.
    each_frame_ = nullptr;
    players_->remove_tiles();
    enemies_->remove_tiles();
    numbers_->clear();
    log_window_->close();
    info_->close();
    // The handle is empty if no tutorial was shown or it has already gone. Removing it here leaves
    // is_fight_jiaocheng unset, so the lessons come again in the next battle.
    if (tutorial_) tutorial_->remove();
    hide();
}

// Nobody strikes while the player reads.
void fight_screen::teach() {
    battle().toggle_pause();
    // Runs when the lessons are finished or skipped. The second toggle takes back the one above.
    tutorial_ = add<battle_tutorial>([this] {
        game().is_fight_jiaocheng = true;
        battle().toggle_pause();
        tutorial_->remove();
    });
}

void fight_screen::update_tiles() {
    players_->update_tiles();
    enemies_->update_tiles();
}

void fight_screen::add_pain_num(const ref<fight_block>& block, const std::string& text, color tint, bool is_crit) {
    // Asks both sides, since the caller doesn't say which one the combatant is on. Without a tile
    // the number is dropped.
    for (const battle_side* side : {players_, enemies_}) {
        if (const fighter_tile* tile = side->tile_of(block)) {
            // The middle of the tile's width and 110 below its top, in the tile's own measure.
            // Numbers from an unmoved tile share this origin, by which floating_numbers stacks
            // them.
            const ui::point origin = tile->to_canvas({fighter_tile::cell.x / 2, 110});
            numbers_->add_pain_num(origin, text, to_ui(tint), is_crit);
        }
    }
}

void fight_screen::refresh() {
    const fight_plane& fight = battle();
    player_realm_->set(fight.player_place.name);
    enemy_realm_->set(fight.enemy_place.name);
    // Each names what a press brings about.
    speed_->set(fight.is_double_speed ? "1x" : "2x");
    // The lessons stop time as well, but the button goes on offering a pause while they are shown.
    pause_->set(fight.is_stop_time && !tutorial_ ? "继续" : "暂停");
    for (const battle_side* side : {players_, enemies_}) {
        for (fighter_tile* tile : side->tiles()) tile->refresh();
    }
    if (menu_->is_stale()) refresh_menu();
    // The flag is cleared as it is read, so many new log lines within one frame cost a single
    // layout.
    if (std::exchange(is_log_stale_, false)) refresh_log();
}

void fight_screen::refresh_menu() {
    menu_->rebuild();
    const auto& entries = battle().run_plane.entries();
    for (const battle_side* side : {players_, enemies_}) {
        for (fighter_tile* tile : side->tiles()) {
            // The number on a tile is the place of its entry in the menu, counted from one like
            // the badge on the button: the third entry gives 3. A combatant who is no target gets
            // 0, which hides the number.
            const auto line = std::ranges::find(entries, tile->block()->fc, &battle_menu::entry::target);
            tile->mark_as_target(line == entries.end() ? 0 : static_cast<int>(line - entries.begin()) + 1);
        }
    }
}

void fight_screen::refresh_log() {
    log_->refresh();
    // A closed window is skipped, because pressing the docked log refreshes it before it opens.
    if (log_window_->is_open()) log_window_->refresh();
}

}  // namespace qingya
