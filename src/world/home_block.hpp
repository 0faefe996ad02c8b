#pragma once

#include "core/pairs.hpp"
#include "platform/record.hpp"
#include "world/home_build.hpp"
#include "world/named_numbers.hpp"

#include <string>
#include <vector>

namespace qingya {

// One plot of the estate.
struct home_block : named_numbers {
    home_build build;
    block_type type = block_type::ordinary;
    doubles position;

    QINGYA_FIELDS(home_block, build, type, position, datas)

    home_block() = default;
    home_block(block_type type, doubles position) : type(type), position(position) {}

    static std::string get_home_block_name(block_type type);
    std::string get_block_name() const;

    std::vector<home_build> get_can_build_list() const;

    // The raw material that the plot still holds: its named number "resouce", never below 0.
    float stock() const;
    void set_stock(float amount);
    void change_stock(float amount);
};

}  // namespace qingya
