#pragma once

#include <cmath>

#include "combat/arena.hpp"
#include "combat/fight_targets.hpp"
#include "events/event_entity.hpp"

namespace qingya {

// Battles in which the test works the player's menu. No story window opens: what a battle tells stays in the queue.
class player_arena : public arena {
protected:
    void SetUp() override { begin_life(); }
    void TearDown() override { event_entity::is_eventing = false; }

    void begin_life() {
        start_game();
        event_entity::is_eventing = true;
        player->this_bag->space = 50;
    }

    static const battle_menu& menu() { return battle().run_plane; }

    static std::vector<std::string> captions() {
        std::vector<std::string> all;
        for (const battle_menu::entry& entry : menu().entries()) all.push_back(entry.caption);
        return all;
    }

    // Presses, one after the other, the first entry whose caption holds each text.
    static void press(const std::vector<std::string>& path) {
        for (const std::string& part : path) {
            const std::vector<std::string> shown = captions();
            const auto found =
                std::ranges::find_if(shown, [&](const auto& each) { return text::contains(each, part); });
            if (found == shown.end()) throw std::runtime_error("no " + part + " among " + text::join(shown, " "));
            battle().run_plane.press(static_cast<int>(found - shown.begin()));
        }
    }

    // Takes the first entry of every list, and the first ammunition, until the turn is over.
    void take_first_choices() {
        for (int presses = 0; presses < 12 && menu().is_shown(); ++presses) {
            screens.item_picker ? screens.pick_item(screens.item_picker->items.at(0)) : battle().run_plane.press(0);
        }
    }

    static void expect_sound_numbers() {
        for (const ref<fight_block>& tile : fight_tool::get_all_fight_blocks()) {
            const fight_character& fc = *tile->fc;
            for (const float value : {fc.hp, fc.max_hp, fc.mp, fc.max_mp, fc.speed, fc._speed, fc.gangqi,
                                      fc.magic_attack, fc.magic_defence, fc.strength_attack, fc.strength_defence}) {
                EXPECT_TRUE(std::isfinite(value)) << fc.name;
            }
        }
    }
};

}  // namespace qingya
