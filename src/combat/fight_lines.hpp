#pragma once

#include <string>
#include <vector>

#include "core/enums.hpp"

namespace qingya {

// The pieces of one entry of the battle log, gathered while an action runs.
using fight_lines = std::vector<std::string>;

namespace fight_tool {

// Joins the lines into one sentence of the battle log.
void process_fight_info(const fight_lines& lines);
// The amount in the colour of the element.
std::string process_pain_num(float amount, element e, int decimals = 2);

}  // namespace fight_tool
}  // namespace qingya
