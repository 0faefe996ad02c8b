#pragma once

namespace qingya {

// The toggles of the settings panel. They are not stored between runs.
struct game_settings {
    bool auto_save = true;
    // Story windows credit their author.
    bool event_author_toggle = false;
    // Item names carry their rank.
    bool display_item_rank_toggle = false;
    bool music = true;
};

inline game_settings& settings() {
    static game_settings instance;
    return instance;
}

}  // namespace qingya
