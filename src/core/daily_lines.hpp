#pragma once

#include <cstddef>
#include <string>

namespace qingya {

struct character;

// What the character's daily activity of that place in its list reads as this month. Some story people's own lines
// hold only in their usual circumstances; in another, the line of the same place is told in other words, and the
// activity keeps its rewards.
std::string daily_line(const character& c, std::size_t activity);

}  // namespace qingya
