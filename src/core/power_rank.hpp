#pragma once

#include <string>

#include "core/enums.hpp"
#include "core/fwd.hpp"
#include "platform/record.hpp"
#include "platform/ref.hpp"

namespace qingya {

// One realm track of one character.
struct power_rank {
    pr_type type = pr_type::none;
    std::string name;
    int rank = 1;
    float value = 0;  // sword intent; only the jianyi track has any
    float temp = 0;   // sword intent gained since the last toll on the body
    back_ref<character> master;

    QINGYA_FIELDS(power_rank, type, name, rank, value, temp)

    power_rank() = default;
    explicit power_rank(pr_type track);

    static std::string get_type_name(pr_type type);
    static std::string get_value_name(pr_type type);
    static std::string get_rank_name(pr_type type, int rank);

    float get_jianyi() const;
    void change_jianyi(float gain);
};

namespace power_rank_tool {

// The highest realm that a breakthrough leads to; only opponents stand above it.
inline constexpr int top_rank = 6;

int get_base_rank_limit(int rank);
int get_base_xiulian(int rank);
int get_base_buff_id(pr_type type);

}  // namespace power_rank_tool

}  // namespace qingya
