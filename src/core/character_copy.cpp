/*
 * Makes deep copies of a person and keeps equipment slots tied to the bag. Slots are pointers into
 * this_bag, so set_equip_index turns them into positions that survive copying and saving, and
 * bind_master turns positions back into pointers and sets the owners.
 */
#include <array>

#include "combat/skill_system.hpp"
#include "core/bag.hpp"
#include "core/buff.hpp"
#include "core/character.hpp"
#include "core/item.hpp"
#include "core/life_skill.hpp"
#include "core/power_rank.hpp"

namespace qingya {
namespace {

// The order of equip_indexs, which saves depend on.
constexpr std::array slots = {&character::chest, &character::weapon, &character::zhuangbei, &character::fabao,
                              &character::mounts};

}  // namespace

ref<character> character::copy() {
    // Must run before the clone, which would otherwise carry old positions and dress the twin in
    // the wrong items.
    set_equip_index();
    ref<character> twin = clone(self());
    twin->bind_master();
    return twin;
}

void character::set_equip_index() {
    equip_indexs.clear();
    // An empty slot is written as -1, which keeps the list aligned with slots: a weapon alone at
    // position 4 gives -1, 4, -1, -1, -1.
    for (const auto slot : slots) equip_indexs.push_back(this->*slot ? index_of(this_bag->items, this->*slot) : -1);
}

void character::bind_master() {
    const ref<character> owner = self();
    for (const auto& method : skill_system_library) method->master = owner;
    for (const auto& track : power_ranks) track->master = owner;
    this_bag->master = owner;
    for (std::size_t i = 0; i < slots.size() && i < equip_indexs.size(); ++i) {
        const int index = equip_indexs[i];
        // A position of -1 or beyond the bag leaves the slot as it was.
        if (index >= 0 && index < count_of(this_bag->items)) this->*slots[i] = this_bag->items[index];
    }
}

}  // namespace qingya
