/*
 * Paints the auction hall and shows the state of one auction held in sitting_. The next and bid
 * buttons change the sitting first, and refresh() then rewrites the catalogue, bidders, prices and
 * record from it. The painters draw into two images with the same box: the hall with its table
 * stays put, while the stand gets a new artist for each piece. They line up because all of them
 * measure from 0.76 of the box height.
 */
#include "screens/panels/paimai_plane.hpp"

#include "core/character.hpp"
#include "core/item.hpp"
#include "core/rich_text.hpp"
#include "core/scene_state.hpp"
#include "platform/text.hpp"
#include "screens/common/brushwork.hpp"
#include "screens/common/colors.hpp"
#include "world/data_manager.hpp"

namespace qingya {
namespace {

using ui::point;
using ui::rect;
namespace theme = ui::theme;

void paint_hall(QPainter& painter, rect box) {
    ui::draw_rounded(painter, box, 8, ui::vertical_wash(0, box.h, ui::color{0x2c1512}, theme::well), theme::hairline);
    for (const double side : {0.0, 1.0}) {
        // Measures inward from whichever edge is being drawn, so one set of numbers serves both
        // curtains: 0.34 lands at 0.34 of the width on the left and at 0.66 on the right.
        const auto at = [&](double inward, double down) {
            return point{std::abs(side - inward) * box.w, down * box.h};
        };
        // The widest fold is painted first, so the narrower ones stay visible on top of it.
        for (const double fold : {0.34, 0.24, 0.14}) {
            painter.setPen(brushwork::pen(ui::color{0x3c100c}, 2));
            painter.setBrush(ui::to_qt(ui::mix(theme::cinnabar, theme::well, 0.15 + fold)));
            QPainterPath drape =
                brushwork::curve({at(fold, 0), at(fold * 0.9, 0.3), at(0.02, 0.56), at(fold * 0.3, 1)});
            drape.lineTo(ui::to_qt(at(0, 1)));
            drape.lineTo(ui::to_qt(at(0, 0)));
            painter.drawPath(drape);
        }
    }
    // Legs, rail and top are drawn in that order, each covering the joint below. The top is 20
    // high and centred 4 below this point, so its upper edge lies 6 above it.
    const point top{box.w / 2, box.h * 0.76};
    const QColor rosewood = ui::to_qt(ui::color{0x4a2a1c});
    for (const double side : {-1.0, 1.0})
        ui::draw_rounded(painter, rect::around(top + point{side * 92, 48}, 20, 76), 6, rosewood, theme::gold, 1.5);
    ui::draw_rounded(painter, rect::around(top + point{0, 24}, 204, 24), 8, rosewood, theme::gold, 1.5);
    ui::draw_rounded(painter, rect::around(top + point{0, 4}, 256, 20), 8, rosewood, theme::gold);
}

// A brocade box under a halo of the piece's rank.
void paint_casket(QPainter& painter, rect box, ui::color halo) {
    // The 6 lifts the foot to the upper edge of the table top: in a box 500 high the line is at
    // 380 and the casket stands at 374.
    const point foot{box.w / 2, box.h * 0.76 - 6};
    brushwork::mist(painter, rect::around(foot - point{0, 140}, 340, 340), halo.with_alpha(0.6));
    ui::draw_rounded(painter, rect::around(foot - point{0, 22}, 160, 44), 6, ui::to_qt(theme::cinnabar), theme::gold);
    ui::draw_diamond(painter, foot - point{0, 22}, 12, theme::bright_gold);
    const rect orb = rect::around(foot - point{0, 136}, 150, 150);
    ui::draw_disc(painter, orb, ui::mix(halo, theme::well, 0.55), halo);
}

// The centre is 142 above the table line, which is 136 above the casket's foot, so the character
// falls in the middle of the orb.
void paint_emblem(QPainter& painter, rect box, const std::string& emblem) {
    painter.setFont(ui::font(80));
    painter.setPen(ui::to_qt(theme::text));
    painter.drawText(ui::to_qt(rect::around({box.w / 2, box.h * 0.76 - 142}, 150, 150)), Qt::AlignCenter,
                     QString::fromStdString(emblem));
}

// Without a piece the artist is empty. A piece of no rank gets a muted halo and a question mark in
// place of its first character. Halo and emblem are worked out now and captured by value, so the
// artist does not hold on to the piece.
ui::image::artist stand_with(const ref<item>& piece) {
    if (!piece) return {};
    const bool is_known = piece->rank != item_rank::none;
    const ui::color halo = is_known ? to_ui(color_tool::get_item_rank_color(piece->rank)) : theme::muted;
    return [halo, emblem = is_known ? text::characters(piece->name).at(0) : "？"](QPainter& painter, rect box) {
        paint_casket(painter, box, halo);
        paint_emblem(painter, box, emblem);
    };
}

}  // namespace

// Both side columns are cut away first; add_stage() gets what remains in the middle.
paimai_plane::paimai_plane() : window("拍卖场", 2260, 1020) {
    rect page = area();
    rect left = page.cut_left(400, 28);
    add<ui::heading>(left.cut_top(64), "拍品");
    catalogue_ = &add<ui::stack>(left, ui::grid(1, 86, 11));

    rect right = page.cut_right(560, 28);
    add<ui::heading>(right.cut_top(64), "竞拍记录");
    add<ui::button>(right.cut_bottom(96), "离开", [this] { close(); });
    purse_text_ = &add<ui::label>(right.cut_bottom(56), "", 32).one_line().centered();
    add<ui::card>(right).sunken();
    record_ = &add<ui::scroll_view>(right.inset(20));
    info_text_ = &record_->add<ui::label>("", 32);

    add_stage(page);
}

// Cuts from the bottom upwards: buttons, our price, the rival's bid, the bidders. The hall then
// takes the left of the rest, and the name and description share the remainder.
void paimai_plane::add_stage(rect box) {
    rect buttons = box.cut_bottom(96);
    next_button_ = &add<ui::button>(buttons.cut_left(380), "下一件").on_press([this] {
        sitting_.next_good();
        refresh();
    });
    buy_button_ = &add<ui::button>(buttons, "出价", [this] { bid(); }).primary();
    our_price_text_ = &add<ui::label>(box.cut_bottom(64), "", theme::large, theme::bright_gold).centered().one_line();
    const rect rival = box.cut_bottom(48, 4);
    jingjia_name_ = &add<ui::label>(rival.column(0, 2), "", 32).right().one_line();
    jingjia_price_text_ = &add<ui::label>(rival.column(1, 2), "", 32, theme::alert).one_line();
    bidders_ = &add<ui::stack>(box.cut_bottom(150, 12), ui::row(8));

    const rect hall = box.cut_left(480, 28);
    add<ui::image>(hall, paint_hall).paint_ahead();
    stand_ = &add<ui::image>(hall);
    good_name_ = &add<ui::heading>(box.cut_top(76), "", theme::heading).one_line();
    now_good_text_ = &add<ui::scroll_view>(box).add<ui::label>("", 32);
}

// The sitting is replaced before the check, so a life that has ended by then leaves the hall
// unopened.
void paimai_plane::start_paimai() {
    sitting_ = auction::start_paimai();
    if (scene().life_ended) return;
    refresh();
    open();
}

// Being thrown out closes the window with no redraw; any other result is shown by refresh().
void paimai_plane::bid() {
    if (sitting_.bid() == auction::bid_result::thrown_out) return close();
    refresh();
}

void paimai_plane::refresh() {
    update_good_info();
    list_goods();
    list_bidders();
    purse_text_->set("<color=#9a9a8c>持有</color> " + game().player->this_money.get_string());
    info_text_->set(sitting_.log);
    // Comes after the new log is set, so that the end scrolled to is the end of the new text.
    record_->scroll_to_end();
}

// A missing piece means the sitting is over: texts go blank and both buttons are disabled. Both
// price labels read the piece's price, so a leading bidder is expected only while there is a
// piece.
void paimai_plane::update_good_info() {
    const ref<item> piece = sitting_.now_good();
    const ref<character> rival = sitting_.now_character;
    stand_->set(stand_with(piece));
    good_name_->set(piece ? piece->_name() : "本场拍卖已结束");
    now_good_text_->set(piece ? ui_tool::replace_text_first(sitting_.good_text()) : "");
    our_price_text_->set(piece ? "需要出价：" + piece->price.get_string() : "");
    jingjia_name_->set(rival ? rival->_name() + " 出价" : "");
    jingjia_price_text_->set(rival ? piece->price.get_string() : "");
    buy_button_->enable(piece != nullptr);
    next_button_->enable(piece != nullptr);
}

void paimai_plane::list_goods() {
    catalogue_->clear();
    // Starts at the current piece, so those already passed drop off the list while the others keep
    // their numbers: at index 2 of five goods it shows 3, 4 and 5, with 3 chosen.
    for (int index = sitting_.index; index < count_of(sitting_.goods); ++index) {
        auto& entry = catalogue_->add<ui::card>(ui::layout{}, 12).choose(index == sitting_.index);
        rect line = entry.area();
        entry.add<ui::label>(line.cut_left(44, 8), std::to_string(index + 1), 30).muted().centered();
        entry.add<ui::label>(line, sitting_.goods.at(index)->_name()).one_line();
    }
}

void paimai_plane::list_bidders() {
    bidders_->clear();
    for (const ref<character>& each : sitting_.characters) {
        // Before anyone has bid, now_character is null and no seat stands out.
        const bool leads = each == sitting_.now_character;
        auto& seat = bidders_->add<ui::card>(ui::layout{}, 8).choose(leads).sized(137, 150);
        rect inside = seat.area();
        seat.add<ui::label>(inside.cut_bottom(42, 2), each->name, theme::small).centered().one_line();
        seat.add<ui::medallion>(inside.centered(84, 84), text::characters(each->name).at(0),
                                leads ? theme::cinnabar : theme::teal);
    }
}

}  // namespace qingya
