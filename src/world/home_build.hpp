#pragma once

#include "core/enums.hpp"
#include "core/fwd.hpp"
#include "core/material.hpp"
#include "platform/record.hpp"
#include "platform/ref.hpp"

#include <string>
#include <vector>

namespace qingya {

// The land of a plot. `none` stands only in building records, for "any land".
enum class block_type { gold, wood, water, fire, ground, ordinary, none };

// A building or natural feature; by default, empty ground.
struct home_build {
    int id = 0;
    std::string name = "空地";
    bool is_auto = false;  // gives out work orders by itself
    team_type limit_team = team_type::none;
    block_type limit_type = block_type::none;
    bool can_creat = false;
    std::vector<int> limit_id;  // buildable only over one of these; empty for any
    int job_point = 0;
    std::vector<material> materials;
    std::string info = "普通的空地";
    bool open = true;

    QINGYA_FIELDS(home_build, id, name, is_auto, limit_team, limit_type, can_creat, limit_id, job_point, materials,
                  info, open)

    static home_build get_home_build_by_id(int id);
    static std::vector<home_build> get_all_list();

    // Places this building's automatic order on the player's estate, if there is anything to work.
    void add_temp_job(ref<home_block> block) const;
};

}  // namespace qingya
