#pragma once

#include "ui/node.hpp"

namespace qingya::ui {

// A sheet larger than its frame, panned by dragging and zoomed by wheel or pinch; it never leaves the frame.
// `add`, `clear` and `area` act on the sheet.
class pan_view : public control<pan_view> {
public:
    pan_view(double sheet_width, double sheet_height, double least_zoom = 0.4, double most_zoom = 1.3);

    double zoom() const { return sheet_.scale(); }
    // Keeps the middle of the frame where it is.
    void set_zoom(double zoom) { zoom_about(bounds().center(), zoom); }
    // Puts that point of the sheet as near to the middle of the frame as the edges allow.
    void look_at(point on_sheet);

protected:
    void resized() override { look_at(sheet_.bounds().center()); }
    void bring_into_view(rect box) override;
    bool takes_drag(point) override { return true; }
    void dragged(point, point step) override { move_sheet(sheet_.position() + step); }
    bool wheel_turned(point position, double notches) override;
    bool pinched(point center, double factor) override;

private:
    void zoom_about(point fixed, double zoom);
    void move_sheet(point position);

    node& sheet_;
    double least_zoom_, most_zoom_;
};

}  // namespace qingya::ui
