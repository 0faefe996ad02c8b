#pragma once

#include <string>
#include <vector>

#include "core/pairs.hpp"
#include "platform/record.hpp"

namespace qingya {

struct talk_data {
    int id = 0;
    std::string name;
    // The lines: s1 is the speaker, a character id or a name, and s2 what is said.
    std::vector<double_string> data;

    QINGYA_FIELDS(talk_data, id, name, data)

    static talk_data get_list_by_id(int id);
};

}  // namespace qingya
