#pragma once

#include <string>

#include "platform/record.hpp"

namespace qingya {

// A talent for work on the estate.
struct job_tal {
    int id = 0;
    std::string name;
    std::string info;

    QINGYA_FIELDS(job_tal, id, name, info)

    static job_tal get_list_by_id(int id);
    // The highest id.
    static int get_job_tal_length();
};

}  // namespace qingya
