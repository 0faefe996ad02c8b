#pragma once

#include <initializer_list>

#include <string>
#include <vector>

#include "combat/fight_plane.hpp"
#include "events/event_entity.hpp"
#include "support/game_test.hpp"

namespace qingya {

// A started game whose story windows are read and pressed as a player would.
class story_test : public game_test {
protected:
    // Opens an event ahead of whatever is queued, in place of the open window.
    void show(int id);
    // Presses the first visible button whose caption holds `caption`, and lets the next window open.
    void press(const std::string& caption);
    void press_first() { press(""); }
    void take(int button);
    // Takes the first choice of every window up to event `id`, which must come, and returns what was read on the way.
    std::string read_until(int id);
    // Chooses from the menu of interactions with that character.
    void choose_interaction(int npc, const std::string& caption);
    void end_battle(battle_result result);
    // Clicks through the open dialogue.
    void finish_talk();

    // A scene that may come again: shown, left by the first button whose caption holds `caption`, and shown again,
    // it must tell `first` the first time, and `again` in its place the second.
    struct retelling {
        int event;
        const char* caption;
        const char* first;
        const char* again;
    };
    void expect_told_again(std::initializer_list<retelling> scenes);

    // These throw when no window is open.
    int shown_id() const { return window()->this_event.id; }
    std::string shown_text() const { return window()->info; }
    std::vector<std::string> captions() const;

    ref<event_entity> window() const { return event_entity::current(); }
};

}  // namespace qingya
