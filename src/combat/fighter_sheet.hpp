#pragma once

#include <string>
#include <vector>

#include "core/fwd.hpp"

// The texts of the panel that opens when a combatant's tile is pressed.
namespace qingya::fighter_sheet {

struct row {
    std::string name;
    std::string label;
    std::string details;  // Shown as a toast when the row is pressed.
};

// A whole number, rounded up, in at most six characters: "12.5万".
std::string brief_number(float value);
std::string statistics(const fight_character& fc);
std::vector<row> statuses(const fight_character& fc);
// Its method, if it has one, and then its skills.
std::vector<row> skills(const fight_character& fc);

}  // namespace qingya::fighter_sheet
