#pragma once

#include "ui/node.hpp"

namespace qingya::ui {

// How a stack places its visible children.
struct layout {
    enum class kind { free, column, row, grid };

    kind flow = kind::free;
    double gap = 0;
    int columns = 1;
    double cell_height = 0;
    align pack = align::start;  // where a column or row that does not fill its stack sits in it
};

// One below the other, at full width; a child with a width of its own is centred.
constexpr layout column(double gap = theme::gap, align pack = align::start) {
    return {layout::kind::column, gap, 1, 0, pack};
}
// Side by side; children without a width share what is left.
constexpr layout row(double gap = theme::gap, align pack = align::center) {
    return {layout::kind::row, gap, 1, 0, pack};
}
constexpr layout grid(int columns, double cell_height = theme::touch, double gap = theme::gap) {
    return {layout::kind::grid, gap, columns, cell_height, align::start};
}

// A group that places its children. Without a height it is as high as they are.
class stack : public control<stack> {
public:
    explicit stack(layout flow = column(), double padding = 0) : layout_(flow), padding_(padding) {}

    rect area() const override { return bounds().inset(padding_); }
    // The size that the children take up, padding included.
    point extent();

protected:
    void arrange() override;
    double natural_height() const override { return extent_.y; }
    void child_added(node& child) override;

private:
    double inner_width() const { return width() - 2 * padding_; }
    point size_for(const node& child) const;
    point arrange_column(const std::vector<node*>& shown);
    point arrange_row(const std::vector<node*>& shown);
    point arrange_grid(const std::vector<node*>& shown);

    layout layout_;
    double padding_;
    point extent_;
};

}  // namespace qingya::ui
