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

    // The two lists of the running game's slot. Neither is kept in memory, and saving numbers the records from 0.
    // Each throws a `failure` when its file is damaged or cannot be written.
    static std::vector<default_danfang> get_default_danfang();
    static void save_default_danfang(std::vector<default_danfang> library);
    static std::vector<default_danfang> get_liandan_history();
    static void save_liandan_history(std::vector<default_danfang> history);
};

}  // namespace qingya
