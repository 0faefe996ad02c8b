#pragma once

#include <string>
#include <vector>

#include "core/material.hpp"

namespace qingya {

// A pill recipe that the player saved, or one brew of the history.
struct default_danfang {
    int id = 0;
    std::string name;
    std::string effect;
    std::vector<material> materials;
    QINGYA_FIELDS(default_danfang, id, name, effect, materials)
};

}  // namespace qingya
