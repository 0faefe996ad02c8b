#pragma once

#include "ui/node.hpp"

namespace qingya {

// A flat bar. A battle repaints dozens in every frame, and rounded ones would take half of that frame.
class tile_meter : public ui::node {
public:
    explicit tile_meter(ui::color fill) : fill_(fill) {}

    void set(double value, double most);

private:
    void paint(QPainter& painter) override;

    ui::color fill_;
    double share_ = 0;
};

}  // namespace qingya
