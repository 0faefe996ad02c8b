/*
 * Gives each element the fixed row of battle statistics that one point of its power yields.
 */
#include "combat/element_ratios.hpp"

namespace qingya {

element_ratios fight_tool::get_element_fight_bili(element e) {
    switch (e) {
        case element::wood: return {1.1f, 0.2f, 1.6f, 0.25f, 0.1f, 0, 0.01f};
        case element::water: return {1.1f, 0.6f, 1.8f, 0.25f, 0.125f, 0, 0.01f};
        case element::fire: return {0.8f, 0.2f, 1.7f, 0.5f, 0.01f, 0, 0.01f};
        case element::ground: return {1.25f, 0.2f, 1.4f, 0.2f, 0.2f, 0, 0.01f};
        case element::strength: return {1.5f, 0.2f, 1.7f, 0, 0.01f, 0.25f, 0.15f};
        // Gold and poison have no case above, so both take this row.
        default: return {1, 0.1f, 1.9f, 0.2f, 0.1f, 0.1f, 0.1f};
    }
}

}  // namespace qingya
