/*
 * Shows the available actions in five titled columns above a footer with date, place and remaining
 * points. The constructor builds the fixed frame once, and refresh replaces only the buttons and
 * the footer. A press checks, takes the action and refreshes, so the menu follows its effects or
 * closes.
 */
#include "screens/main/ac_plane.hpp"

#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/place_entity.hpp"

namespace qingya {
namespace {

constexpr std::array<const char*, action_menu::column_count> titles = {"生活", "修行", "宗门", "势力", "此地"};
constexpr int placeholder_count = 5;

}  // namespace

ac_plane::ac_plane() : window("", 2160, 980) {
    ui::rect page = area();
    footer_ = &add<ui::label>(page.cut_bottom(44, 4)).muted().centered().one_line();
    add<ui::divider>(page.cut_bottom(12, 8));
    // Each column keeps a gutter for scrolling. Widening the page lets the last one fall outside
    // the area, and the heads are narrowed by as much to stay centred over the buttons.
    page.w += ui::scroll_view::gutter;
    for (int index = 0; index < action_menu::column_count; ++index) {
        ui::rect column = page.column(index, action_menu::column_count, 6);
        ui::rect head = column.cut_top(76, 14);
        head.w -= ui::scroll_view::gutter;
        add<ui::divider>(head.cut_bottom(12, 0));
        add<ui::label>(head, titles[index], 46, ui::theme::gold).centered();
        columns_[index] = &add<ui::scroll_view>(column, ui::column(12));
    }
}

void ac_plane::open_ac_plane() {
    if (!action_menu::check_can_ac()) return;
    refresh();
    open();
}

void ac_plane::refresh() {
    if (!game().can_ac) return close();
    const auto offers = action_menu::columns();
    for (int index = 0; index < action_menu::column_count; ++index) {
        ui::scroll_view& column = *columns_[index];
        column.clear();
        for (const offered_action& offer : offers[index]) creat_ac_button(column, offer);
        // Only an empty column gets the five disabled placeholders.
        for (int row = 0; offers[index].empty() && row < placeholder_count; ++row)
            column.add<ui::button>(action_menu::placeholder_caption).enable(false);
    }
    footer_->set(
        text::format("{0}　·　{1}　·　<color=#ecd596>行动力:{2}</color>　(金色圆标是按下就花的行动力,事中或另有花费)",
                     game().tm->get_date_string(), game().now_stay_place()->name, game().now_ac_point));
}

void ac_plane::creat_ac_button(ui::node& column, const offered_action& offer) {
    // The offer is copied because refresh's list is gone by the time of a press, and the check is
    // repeated because the state may have changed since.
    auto& row = column.add<ui::button>(offer.caption, [this, offer] {
        if (action_menu::check_can_ac()) offer.take();
        refresh();
    });
    if (offer.shown_cost() > 0) row.badge(std::to_string(offer.shown_cost()));
}

}  // namespace qingya
