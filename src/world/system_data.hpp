#pragma once

#include <vector>

#include "platform/record.hpp"

namespace qingya {

struct game_base_data {
    int soul_fragment = 0;
    QINGYA_FIELDS(game_base_data, soul_fragment)
};

// The records that outlive a life. A damaged file throws a `failure` and no merge writes over it.
namespace system_data {

std::vector<int> load_achievement();
std::vector<int> load_combo();
game_base_data load_base();

void save_achievement(const std::vector<int>& ids);
void save_combo(const std::vector<int>& ids);
void save_base(const game_base_data& totals);

// Adds a life's achievements and combos, all or nothing. Each achievement new to the records brings its soul fragments.
void merge_life(const std::vector<int>& achievements, const std::vector<int>& combos);
// The same for one of the two.
void process_achievement(const std::vector<int>& ids);
void process_combo(const std::vector<int>& ids);

}  // namespace system_data
}  // namespace qingya
