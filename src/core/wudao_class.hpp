#pragma once

#include <string>
#include <vector>

#include "core/enums.hpp"
#include "core/fwd.hpp"
#include "platform/record.hpp"
#include "platform/ref.hpp"

namespace qingya {

// An insight: an understanding with levels, each open from a certain realm.
struct wudao_class {
    int id = 0;
    std::string name;
    std::string info;
    // For each level, what fills "value0", "value1" ... in `info`, joined by "=".
    std::vector<std::string> values;
    // For each level, the realm it needs.
    std::vector<int> limit_rank;
    pr_type limit_pr = pr_type::none;
    std::vector<race> limit_race;

    QINGYA_FIELDS(wudao_class, id, name, info, values, limit_rank, limit_pr, limit_race)

    static wudao_class get_by_id(int id);
    static std::vector<wudao_class> get_list();
    // The insights that `target` may gain or deepen at realm `rank` of track `pr`.
    static std::vector<wudao_class> get_base_list(ref<character> target, pr_type pr, int rank);

    std::string get_name(int level) const;
    std::string get_info(int level) const;
};

}  // namespace qingya
