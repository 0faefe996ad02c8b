#pragma once

#include <string>
#include <vector>

#include "platform/record.hpp"

namespace qingya {

struct nature {
    int id = 0;
    std::string name;
    std::string info;
    std::string effect;

    QINGYA_FIELDS(nature, id, name, info, effect)

    // Ends with a nameless record.
    static std::vector<nature> get_list();
};

}  // namespace qingya
