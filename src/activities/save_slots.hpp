#pragma once

#include <optional>
#include <string>
#include <vector>

// The title menu's list of saved games.
namespace qingya::save_slots {

struct row {
    int index = 0;
    // "01", "02" ... by position in the list; empty for the automatic save.
    std::string number;
    std::string name;
    std::string times;
    std::string version;
    bool can_load = false;
    bool can_delete = false;
    // Why the slot is unreadable; empty for a sound one.
    std::string problem;
};

// The automatic save's row, then one for each slot. Slots that never got a player are swept away meanwhile. A slot is
// read again only when its files have changed since it was last read.
std::vector<row> list();

// Reads one slot that has changed since it was last read, so that the list opens at once later, and tells whether any
// is left. The title menu calls it in spare time.
bool look_ahead();

// The lowest slot from 1 to 99 that neither exists nor is claimed by the automatic save.
std::optional<int> free_slot();

// The slot that the automatic save belongs to; none when there is no readable automatic save.
std::optional<int> auto_save_origin();

}  // namespace qingya::save_slots
