#pragma once

#include "core/fwd.hpp"
#include "platform/record.hpp"
#include "platform/ref.hpp"

#include <string>
#include <vector>

namespace qingya {

enum class fight_place_type;

// The definition of a battle and, once it is set up, its two sides.
struct fight_data {
    int id = 0;
    std::vector<int> index;  // the fight ids that it serves
    std::string name;
    bool can_run = true;
    bool can_player = true;
    bool can_pantner = true;
    fight_place_type place{};  // the ground realm of both sides
    std::vector<ref<character>> pl;
    std::vector<ref<character>> el;

    QINGYA_FIELDS(fight_data, id, index, name, can_run, can_player, can_pantner, place, pl, el)

    // A fresh copy of the first record that serves a fight id; throws when none does.
    static ref<fight_data> get_list_by_index(int index);
};

}  // namespace qingya
