/*
 * Gathers the characters of the running game into one list of shared refs, the player first.
 */
#include "world/data_manager.hpp"
#include "world/home.hpp"

namespace qingya {

std::vector<ref<character>> data_manager::everybody() const {
    std::vector<ref<character>> all = {player};
    // `as_const` gives all four pointers the same type, which the braced list needs to deduce its
    // own.
    for (const auto* list : {&partners, &npcs, &std::as_const(player_home->home_npc), &hides}) append(all, *list);
    return all;
}

}  // namespace qingya
