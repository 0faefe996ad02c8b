#pragma once

#include <string>
#include <vector>

#include "core/item.hpp"
#include "core/screens.hpp"

namespace qingya {

// Makes one talisman from herbs of its element: their points give its power, and their ranks its rank.
class talisman_bench {
public:
    static constexpr int ac_cost = 60;

    // `changed` runs whenever a position may hold another herb.
    explicit talisman_bench(action changed = [] {}) : changed_(std::move(changed)) {}

    int target_id = 0;
    element e = element::none;
    // The bag entry at each position, or null.
    std::vector<ref<item>> button_link;

    void start(int fulu_id);
    int material_count() const { return count_of(button_link); }
    std::string tips_text() const;
    // The talisman as the tables have it.
    ref<item> pattern() const;

    void select_fulu_material(int position);
    void put_fulu_material(int position, const ref<item>& herb);
    // False after a toast that says why nothing was made.
    bool lianzhi_fulu();

private:
    action changed_;
};

}  // namespace qingya
