#pragma once

#include <string>
#include <vector>

#include "platform/record.hpp"

namespace qingya {

struct achievement {
    int id = 0;
    // Empty for a slot of the book that is not open yet.
    std::string name;
    std::string info;
    std::string reward;
    int fragment_num = 1;

    QINGYA_FIELDS(achievement, id, name, info, reward, fragment_num)

    static achievement get_list_by_id(int id);
    // A page of the book; shorter at the end of the table.
    static std::vector<achievement> get_list_by_range(int start_id, int num);
};

}  // namespace qingya
