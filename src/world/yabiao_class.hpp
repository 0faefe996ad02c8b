#pragma once

#include <string>

#include "platform/record.hpp"

namespace qingya {

// An escort job on offer.
struct yabiao_class {
    enum class yabiao_type { food, money, good, lingbao };

    static constexpr int rank_count = 5;
    static constexpr int offers_per_rank = 3;

    int rank = 1;
    // The pay in copper.
    int price = 0;
    yabiao_type type = yabiao_type::food;

    QINGYA_FIELDS(yabiao_class, rank, price, type)

    std::string get_biaoju_task_type_name() const;
    int calculate_ac() const;
    // The contract.
    std::string get_info() const;
    // Sets out: queues the road events, from the departure to the settlement.
    void creat_event() const;
};

}  // namespace qingya
