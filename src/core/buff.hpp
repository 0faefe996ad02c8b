#pragma once

#include <string>
#include <vector>

#include "core/fwd.hpp"
#include "platform/record.hpp"
#include "platform/ref.hpp"

namespace qingya {

// A status of a character. Characters gain one only through `character::add_buff`.
struct buff {
    int id = 0;
    std::string name;
    std::string info;
    // Months left.
    int during = 0;
    float value0 = 0;
    float value1 = 0;

    QINGYA_FIELDS(buff, id, name, info, during, value0, value1)

    static ref<buff> get_by_id(int id);
    static std::vector<ref<buff>> get_list();

    std::string get_buff_info() const;
    // 逃禅酒: the action points that stir one layer of 醉意; none stir it when this is 0 or less.
    int wine_points_per_layer() const;
    // One month of this status on its holder, who may die of it.
    void run(ref<character> c);
};

}  // namespace qingya
