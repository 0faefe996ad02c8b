#pragma once

#include <string>

#include "core/enums.hpp"

namespace qingya {

// Channels from 0 to 1.
struct color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

// Colours as text are six hexadecimal digits without "#".
namespace color_tool {

std::string get_item_rank_color(item_rank rank);
std::string get_element_color_string(element e);

// `s` inside a colour tag.
std::string tagged(const std::string& s, const std::string& hex);
// `s` and `rank_name` in the rank's colour. The many-coloured rank gives each character a colour of its own.
std::string process_item_rank_string(const std::string& s, item_rank rank, const std::string& rank_name = "");
std::string process_element_string(const std::string& s, element e);

color color_string_to_color(const std::string& s);
color get_element_color(element e);
// "#RRGGBB".
std::string color_to_string(color c);

}  // namespace color_tool
}  // namespace qingya
