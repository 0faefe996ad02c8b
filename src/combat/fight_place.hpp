#pragma once

#include <string>

#include "core/fwd.hpp"
#include "platform/record.hpp"
#include "platform/ref.hpp"

namespace qingya {

enum class fight_place_type { none, taohuaxi, kuangfengshangu, zhizhudong, sanqianzuimeng };

// A qi realm (炁界) lying over one side of a battle.
struct fight_place {
    std::string name;
    std::string info;
    fight_place_type type = fight_place_type::none;
    ref<fight_character> origon;  // Who opened it; null for the ground itself.
    int during = 100000;          // Turns of the opener.
    int cost_mp = 0;              // Paid by the opener after each of its turns.

    QINGYA_FIELDS(fight_place, name, info, type, during, cost_mp)

    static fight_place get_fight_place_by_id(int id);
    static fight_place get_buff_data_by_type(fight_place_type type);
};

}  // namespace qingya
