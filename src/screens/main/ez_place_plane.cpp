/*
 * Sets a signpost in the landscape for each quick place on offer. Requests for an update go to
 * redraw_, which calls rebuild; that clears the node and makes all posts and buttons anew from the
 * current list. The order of the list alone decides which position an offer gets.
 */
#include "screens/main/ez_place_plane.hpp"

#include "activities/quick_places.hpp"
#include "platform/containers.hpp"
#include "ui/button.hpp"
#include "ui/drawing.hpp"
#include "ui/image.hpp"

namespace qingya {
namespace {

// From the middle of the landscape, with y upwards.
constexpr std::array<ui::point, quick_places::max_buttons> positions{{{-570, 90},
                                                                      {-862, -190},
                                                                      {50, 230},
                                                                      {-208, -50},
                                                                      {-245, -330},
                                                                      {340, 90},
                                                                      {251, -190},
                                                                      {640, -50},
                                                                      {753, -330},
                                                                      {1050, -190}}};
constexpr ui::point middle{1130, 466};

void paint_post(QPainter& painter, ui::rect box) {
    const ui::point foot{box.center().x, box.bottom() - 12};
    painter.fillRect(QRectF(foot.x - 1.5, box.y, 3, foot.y - box.y), to_qt(ui::theme::ink));
    ui::draw_diamond(painter, foot, 11, ui::theme::ink);
    ui::draw_diamond(painter, foot, 6, ui::theme::bright_gold);
}

}  // namespace

ez_place_plane::ez_place_plane() : node(ui::canvas_area), redraw_(*this, [this] { rebuild(); }) {}

void ez_place_plane::rebuild() {
    clear();
    for (std::size_t index = 0; const offered_action& offer : quick_places::buttons()) {
        // An offer beyond the end of the table makes at() throw instead of reading past it.
        const ui::point offset = positions.at(index++);
        // The table counts y upwards and the canvas downwards, hence the minus: (-570, 90) becomes
        // (1130 - 570, 466 - 90) = (560, 376).
        const ui::rect sign = ui::rect::around(middle + ui::point{offset.x, -offset.y}, 280, ui::theme::touch);
        // The post starts 2 above the sign's lower edge and is added first, so the sign covers its
        // top and no gap shows.
        add<ui::image>({sign.center().x - 14, sign.bottom() - 2, 28, 50}, paint_post);
        auto& button = add<ui::button>(sign, offer.caption, [offer] { offer.take(); }).accent(ui::theme::gold);
        if (offer.shown_cost() > 0) button.badge(std::to_string(offer.shown_cost()));
    }
}

}  // namespace qingya
