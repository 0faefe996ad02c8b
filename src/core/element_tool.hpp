#pragma once

#include <array>
#include <string>

#include "core/enums.hpp"

namespace qingya::element_tool {

inline constexpr std::array five_qi = {element::gold, element::wood, element::water, element::fire, element::ground};
// The elements in which a character holds power.
inline constexpr std::array six_powers = {element::gold, element::wood,   element::water,
                                          element::fire, element::ground, element::strength};

std::string get_name(element e);
// "金炁" and the like; body strength is no qi and stays "体魄".
std::string get_power_name(element e);
// Whether `e1` restrains `e2`.
bool element_kezhi(element e1, element e2);
// Any of the nine values, `none` included.
element random_element();
// No element is a branch of another at present.
bool is_subelement(element father, element child);

}  // namespace qingya::element_tool
