#pragma once

#include <deque>

#include "ui/ui.hpp"

namespace qingya {

// The numbers that rise from the tiles. They age in battle time, so they wait while the player chooses.
class floating_numbers : public ui::node {
public:
    floating_numbers();

    void add_pain_num(ui::point origin, const std::string& text, ui::color tint, bool is_crit);
    // One fixed step.
    void pain_num_run();
    void remove_all();

private:
    struct number {
        ui::label* label;
        ui::point origin;
        int age = 0;  // in fixed steps
    };

    void remove_oldest();

    std::deque<number> numbers_;
};

}  // namespace qingya
