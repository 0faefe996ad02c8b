/*
 * Builds the window in which a breakthrough is prepared and attempted. The constructor lays out
 * the fixed parts once: two pictures of the formation, a layer for herbs above them, the buttons
 * and a report. Opening chooses a track first and then calls refresh, which rebuilds the herb
 * layer and the report from what the breakthrough functions say at that moment. The window keeps
 * no breakthrough state of its own, and refresh needs a chosen track because both halves
 * dereference it.
 */
#include "screens/main/tupo_plane.hpp"

#include <numbers>

#include "activities/breakthrough.hpp"
#include "activities/breakthrough_terms.hpp"
#include "core/item.hpp"
#include "core/power_rank.hpp"
#include "platform/text.hpp"
#include "screens/common/colors.hpp"
#include "screens/common/key_word_label.hpp"
#include "ui/drawing.hpp"
#include "ui/ui.hpp"

namespace qingya {
namespace {

// A name card 240 wide centred on this ring reaches at most 290 + 120 = 410 sideways, half of the
// 820 cut for the floor.
constexpr double ring_radius = 290;

// The point so many turns clockwise from the top of a circle.
ui::point on_circle(ui::point center, double radius, double turns) {
    // Screen y grows downwards, hence the minus before the cosine: 0 turns gives (0, -1), the top,
    // and 0.25 gives (1, 0), the right.
    const double angle = 2 * std::numbers::pi * turns;
    return center + ui::point{std::sin(angle), -std::cos(angle)} * radius;
}

// The index may run past the formation's size: it then goes round again and lands on the earlier
// places, which paint_formation relies on.
ui::point herb_position(ui::rect box, int index) {
    return on_circle(box.center(), ring_radius, static_cast<double>(index) / breakthrough::formation_size);
}

// The lines of the formation, which light up once its herbs lie in place.
void paint_formation(QPainter& painter, ui::rect box, bool is_lit) {
    const QPointF center = to_qt(box.center());
    const ui::color line = is_lit ? ui::theme::bright_gold : ui::theme::button_line;
    QRadialGradient glow(center, ring_radius + 70);
    glow.setColorAt(0, to_qt(line.with_alpha(is_lit ? 0.4 : 0.15)));
    glow.setColorAt(1, to_qt(line.with_alpha(0)));
    painter.fillRect(to_qt(box), glow);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(to_qt(line.with_alpha(0.7)), 2));
    for (const double radius : {ring_radius + 34, ring_radius, 132.0}) painter.drawEllipse(center, radius, radius);
    constexpr int ticks = 60;
    for (int tick = 0; tick < ticks; ++tick) {
        const double turns = static_cast<double>(tick) / ticks;
        // Every third tick starts at 10 instead of 24 outside the ring, so it is 24 long where the
        // others are 10.
        painter.drawLine(to_qt(on_circle(box.center(), ring_radius + (tick % 3 ? 24 : 10), turns)),
                         to_qt(on_circle(box.center(), ring_radius + 34, turns)));
    }
    // Joining each place to the next and the next but one gives the outline and the star within
    // it.
    for (int index = 0; index < breakthrough::formation_size; ++index) {
        for (const int step : {1, 2})
            painter.drawLine(to_qt(herb_position(box, index)), to_qt(herb_position(box, index + step)));
    }
}

}  // namespace

tupo_plane::tupo_plane() : window("境界突破", 2100, 960) {
    ui::rect page = area();
    const ui::rect floor = page.cut_left(820, 24);
    // Both states are painted beforehand, so show_formation merely swaps which one is visible.
    const auto add_lines = [&](bool is_lit) {
        return &add<ui::image>(floor, [is_lit](QPainter& painter, ui::rect box) {
                    paint_formation(painter, box, is_lit);
                }).paint_ahead();
    };
    dark_lines_ = add_lines(false);
    lit_lines_ = add_lines(true);
    circle_ = &add<ui::node>(floor);
    auto& buttons = add<ui::stack>(page.cut_bottom(96, 24), ui::row(48));
    buttons.add<ui::button>("护道大阵", [this] { breakthrough::place_formation([this] { refresh(); }); })
        .sub("放置五个灵宝");
    buttons.add<ui::button>("突破").primary().badge(std::to_string(breakthrough::ac_cost)).on_press([this] {
        // The window closes only when attempt returns true; otherwise it stays as it is.
        if (breakthrough::attempt()) close();
    });
    auto& sheet = add<ui::card>(page, ui::layout{}, 32).sunken();
    report_ = &sheet.add<ui::scroll_view>(sheet.area(), ui::column(18));
}

void tupo_plane::open_tupo_plane(pr_type type) {
    if (!breakthrough::choose_track(type)) return;
    refresh();
    open();
}

void tupo_plane::refresh() {
    show_formation();
    show_prospect();
}

// A formation is either empty or full: when any herb is there, the list must hold one for each
// place, since it is indexed without a check. The painted lines lie outside circle_, so clearing
// it leaves them alone.
void tupo_plane::show_formation() {
    const std::vector<ref<item>> herbs = breakthrough::formation();
    const ui::rect box = circle_->bounds();
    circle_->clear();
    dark_lines_->set_visible(herbs.empty());
    lit_lines_->set_visible(!herbs.empty());
    const ref<power_rank> track = breakthrough::chosen_track();
    circle_->add<ui::medallion>(box.centered(220, 220), power_rank::get_rank_name(track->type, track->rank + 1),
                                herbs.empty() ? ui::theme::teal : ui::theme::cinnabar);
    for (int index = 0; index < breakthrough::formation_size; ++index) {
        auto& slot = circle_->add<ui::card>(ui::rect::around(herb_position(box, index), 240, 84), ui::layout{}, 12);
        auto& name = slot.add<ui::label>(slot.area(), "空", 32).centered().one_line().muted();
        if (herbs.empty()) continue;
        name.set(herbs[index]->_name());
        slot.accent(to_ui(color_tool::get_item_rank_color(herbs[index]->rank)));
    }
}

void tupo_plane::show_prospect() {
    const breakthrough::measure held = breakthrough::now_measure();
    report_->clear();
    report_->add<ui::heading>(breakthrough::track_caption(*breakthrough::chosen_track()));
    // The bar fills towards the cap but changes colour at the requirement. With 85 held, 80
    // required and a cap of 100 it is jade though not full.
    report_->add<ui::bar>(held.value >= held.required() ? ui::theme::jade : ui::theme::cinnabar)
        .set(held.value, held.cap,
             text::format("{0} {1}/{2}(需{3})", held.name, text::approximate(held.value), held.cap,
                          text::approximate(held.required())))
        .sized(0, 46);
    report_->add<key_word_label>(32).set_string(breakthrough::process_tupo_text().tupo_text, true, false);
}

}  // namespace qingya
