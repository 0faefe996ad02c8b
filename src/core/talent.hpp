#pragma once

#include <string>
#include <vector>

#include "core/enums.hpp"
#include "platform/record.hpp"

namespace qingya {

struct talent {
    int id = 0;
    std::string name;
    std::string author;
    std::string effect;
    // The story told when it is chosen; for a sprite origin, the kind of sprite.
    std::string event_info;
    bool is_id = false;
    std::vector<race> range;
    int point = 0;
    int by_achievement = -1;

    QINGYA_FIELDS(talent, id, name, author, effect, event_info, is_id, range, point, by_achievement)

    static talent get_by_id(int id);
    static std::vector<talent> get_list();
    // What creation offers to a race, given the achievements of earlier lives.
    static std::vector<talent> get_ordinary_race_talent(race r);
    static std::vector<talent> get_id_race_talent(race r);
};

}  // namespace qingya
