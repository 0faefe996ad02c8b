#pragma once

#include "core/enums.hpp"
#include "core/pairs.hpp"

#include <string>
#include <vector>

namespace qingya::home_tool {

// The rectangles whose area is within a fifth of `number` plots.
std::vector<doubles> home_base_shape_pool(int number);

// The rectangles inside an extent that cover 40% to 60% of it.
std::vector<doubles> home_start_area_creat(doubles originalPair);

std::string get_job_type_name(job_type type);

}  // namespace qingya::home_tool
