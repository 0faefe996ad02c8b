#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/color.hpp"

namespace qingya::ui {

struct text_format {
    std::optional<color> ink;
    int size = 0;      // 0: the label's own size
    int rotation = 0;  // degrees, anticlockwise, of each character
    int no_break = 0;  // 0: may break; otherwise the number of the span that should stay on one line
    std::optional<std::string> link;

    bool operator==(const text_format&) const = default;
};

// Tagged text, read into characters and their formats.
struct markup {
    struct character {
        char32_t code;
        int format;  // index into `formats`
    };

    std::vector<character> characters;
    std::vector<text_format> formats;
};

// Reads <color=#rrggbb>, <size=N>, <nobr>, <rotate=N> and <link="id"> with their closing tags. Any input is accepted:
// what is not such a tag stays as text, a closing tag too many is dropped, and broken UTF-8 becomes U+FFFD.
markup parse_markup(std::string_view tagged);

// The text as a reader sees it.
std::string plain_text(std::string_view tagged);

}  // namespace qingya::ui
