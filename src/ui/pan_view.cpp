/*
 * Moves and scales a single child node, the sheet, inside a frame that clips it. Wheel and pinch
 * both end in zoom_about, and later changes of position go through move_sheet, which applies the
 * limits for the current zoom.
 */
#include "ui/pan_view.hpp"

#include <algorithm>

namespace qingya::ui {
namespace {

constexpr double smallest_zoom = 0.05;
constexpr double zoom_per_notch = 1.1;

// A sheet smaller than the frame is centred in it.
double kept_in_frame(double position, double sheet, double frame) {
    // A sheet of 800 in a frame of 500 moves between -300 and 0; one of 300 rests at 100.
    return sheet <= frame ? (frame - sheet) / 2 : std::clamp(position, frame - sheet, 0.0);
}

}  // namespace

pan_view::pan_view(double sheet_width, double sheet_height, double least_zoom, double most_zoom)
    : sheet_(add<node>({0, 0, sheet_width, sheet_height})),
      least_zoom_(std::max(smallest_zoom, least_zoom)),
      most_zoom_(std::max(least_zoom_, most_zoom)) {
    fill_into(sheet_);
    clip_children();
    catch_pointer();
    set_zoom(1);
}

void pan_view::move_sheet(point position) {
    sheet_.move_to({kept_in_frame(position.x, sheet_.width() * zoom(), width()),
                    kept_in_frame(position.y, sheet_.height() * zoom(), height())});
}

void pan_view::look_at(point on_sheet) { move_sheet(bounds().center() - on_sheet * zoom()); }

void pan_view::zoom_about(point fixed, double zoom) {
    if (std::isnan(zoom)) return;
    const point on_sheet = (fixed - sheet_.position()) / sheet_.scale();
    // The scale is clamped before the sheet is moved, so the point under `fixed` is kept by the
    // scale really in force.
    sheet_.set_scale(std::clamp(zoom, least_zoom_, most_zoom_));
    move_sheet(fixed - on_sheet * sheet_.scale());
}

void pan_view::bring_into_view(rect box) { look_at((box.center() - sheet_.position()) / zoom()); }

bool pan_view::wheel_turned(point position, double notches) {
    return pinched(position, std::pow(zoom_per_notch, notches));
}

bool pan_view::pinched(point center, double factor) {
    zoom_about(center, zoom() * factor);
    return true;
}

}  // namespace qingya::ui
