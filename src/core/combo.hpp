#pragma once

#include <string>
#include <vector>

#include "platform/record.hpp"

namespace qingya {

// What certain talents give when they are taken together.
struct combo {
    int id = 0;
    std::string name;
    std::string author;
    std::string effect;
    std::string event_info;
    bool need_sort = false;
    std::vector<int> need_talent;

    QINGYA_FIELDS(combo, id, name, author, effect, event_info, need_sort, need_talent)

    static combo get_list_by_id(int id);
    static std::vector<combo> get_list();
    // A page of the book; shorter at the end of the table.
    static std::vector<combo> get_list_by_range(int start_id, int num);
    // The ids of the combos that these talents, taken in this order, make.
    static std::vector<int> check_combo(const std::vector<int>& talents);
};

}  // namespace qingya
