/*
 * Names the elements, tells which one restrains another and draws one at random. The name table is
 * indexed by the enum's number, and its length also bounds the random draw, so an element added to
 * the enum needs its name here as well.
 */
#include "core/element_tool.hpp"

#include "platform/random.hpp"

namespace qingya::element_tool {
namespace {
constexpr std::array names = {"金", "木", "水", "火", "土", "体魄", "自身", "毒", "瘟"};
}

std::string get_name(element e) {
    const auto index = static_cast<std::size_t>(e);
    // A number outside the table reads as the first name, "金".
    return names[index < names.size() ? index : 0];
}

std::string get_power_name(element e) { return get_name(e) + (e == element::strength ? "" : "炁"); }

// One-way: gold restrains wood, but not the reverse. The five qi form a ring: gold, wood, ground,
// water, fire and back to gold.
bool element_kezhi(element e1, element e2) {
    switch (e1) {
        case element::gold: return e2 == element::wood;
        case element::wood:
        case element::poison:
        case element::plague: return e2 == element::ground;
        case element::water: return e2 == element::fire;
        case element::fire: return e2 == element::gold || e2 == element::poison || e2 == element::plague;
        case element::ground: return e2 == element::water;
        // `strength` and `none` restrain nothing.
        default: return false;
    }
}

element random_element() { return static_cast<element>(rng::range(0, count_of(names))); }

bool is_subelement(element, element) { return false; }

}  // namespace qingya::element_tool
