#pragma once

#include <any>
#include <string>
#include <vector>

#include "core/enums.hpp"
#include "ui/scroll_view.hpp"

namespace qingya {

struct grid_cell {
    std::string name;
    item_rank rank = item_rank::none;
    // Small print along the bottom: a count or a price.
    std::string note = {};
    ui::action on_press = {};
    // With a value, the cell can be dragged onto whatever takes that type.
    std::any cargo = {};
};

class bag_item_button;

// Five cells a row, padded with empty ones. The cell pressed last stands out.
class item_grid : public ui::scroll_view {
public:
    explicit item_grid(double cell_height, int least_cells = 25);

    void fill(const std::vector<grid_cell>& cells);
    void clear_choice();

private:
    int least_cells_;
    ui::handle<bag_item_button> chosen_;
};

}  // namespace qingya
