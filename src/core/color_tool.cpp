/*
 * Turns ranks and elements into colour text, wraps strings in tags of that colour, and converts
 * between the text and channel values. The lookups use the enum's number as an index into a table.
 * `color_to_string` puts "#" in front, and `color_string_to_color` throws on that form, so strip
 * it before converting back.
 */
#include "core/color_tool.hpp"

#include "platform/numbers.hpp"
#include "platform/text.hpp"

namespace qingya::color_tool {

std::string get_item_rank_color(item_rank rank) {
    // In the order of `item_rank`, from `none` to `red`. `color` is 8, past the end, and gets the
    // fallback.
    static constexpr std::array colors = {"759690", "e8e8e8", "90a57d", "8892cd",
                                          "cc8098", "b354f3", "ff801a", "ff2900"};
    const auto index = static_cast<std::size_t>(rank);
    return index < colors.size() ? colors[index] : "e8e8e8";
}

std::string get_element_color_string(element e) {
    static constexpr std::array colors = {"cbbb4b", "8fd688", "8bbbc5", "d85252", "977774",
                                          "909090", "909090", "ee7cfa", "0F731E"};
    const auto index = static_cast<std::size_t>(e);
    return index < colors.size() ? colors[index] : "909090";
}

std::string tagged(const std::string& s, const std::string& hex) { return "<color=#" + hex + ">" + s + "</color>"; }

std::string process_item_rank_string(const std::string& s, item_rank rank, const std::string& rank_name) {
    if (rank != item_rank::color) return tagged(s + rank_name, get_item_rank_color(rank));
    const auto characters = text::characters(s);
    std::string result;
    // The position serves as the rank: the first character takes the colour of `none`, the second
    // that of `white`, and from the ninth on the fallback applies. An empty `s` gives an empty
    // result, without `rank_name`.
    for (int i = 0; i < count_of(characters); ++i) {
        const bool last = i + 1 == count_of(characters);
        result += tagged(characters[i] + (last ? rank_name : ""), get_item_rank_color(static_cast<item_rank>(i)));
    }
    return result;
}

std::string process_element_string(const std::string& s, element e) { return tagged(s, get_element_color_string(e)); }

color color_string_to_color(const std::string& s) {
    // Two hexadecimal digits make one channel: in "ff801a", offset 2 reads "80", 128, about 0.502.
    const auto channel = [&](int at) { return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f; };
    return {channel(0), channel(2), channel(4)};
}

color get_element_color(element e) { return color_string_to_color(get_element_color_string(e)); }

std::string color_to_string(color c) {
    return text::format("#{0:02X}{1:02X}{2:02X}", round_to_int(c.r * 255), round_to_int(c.g * 255),
                        round_to_int(c.b * 255));
}

}  // namespace qingya::color_tool
