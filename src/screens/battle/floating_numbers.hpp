#pragma once

#include "ui/ui.hpp"

namespace qingya {

// The numbers that rise from the tiles. They age in real time, so that none hangs over a tile while the player chooses.
class floating_numbers : public ui::node {
public:
    floating_numbers();

    void add_pain_num(ui::point origin, const std::string& text, ui::color tint, bool is_crit);

private:
    struct number {
        ui::handle<ui::label> label;
        ui::point origin;
    };

    void make_room(ui::point origin);

    std::vector<number> numbers_;
};

}  // namespace qingya
