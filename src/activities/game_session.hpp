#pragma once

#include <string>

// Starting, saving and ending the running game.
namespace qingya::game_session {

// The title menu's two ways into a game. Each loads the game scene, which then calls `game_start`.
// With all slots taken, a toast says so and nothing starts.
void start_new_game();
// A slot that cannot be played throws a `failure` and is left as it is.
void load_game(int index);

// Makes the chosen game the running one. The game scene calls it once its screens are attached, and shows name entry,
// world options and talents when it returns true: that is, for a new game.
bool game_start();
// Forgets whatever window, dialogue or battle was under way. The game scene calls it as it goes away.
void leave_game();

// Passes one month. With `need_auto_save` the automatic save becomes due; it is written at the end of the first frame
// in which no story window, dialogue or battle is open.
void time_run(bool need_auto_save);
// Throws a `failure` when the slot could not be written; it then still holds the game saved before.
void save_game(bool is_auto);

// Shows the death panel with this cause and returns to the title scene.
void end_rebirth(const std::string& dead_info);

}  // namespace qingya::game_session
