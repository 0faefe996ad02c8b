/*
 * Fills two picker windows afresh for each question: one lists items to press, the other dials a
 * number with a slider. Each opening method clears the window, builds its widgets, fits the body
 * to them and only then opens it. An answer goes out through the picked callback, which the
 * buttons hold as their own copy, so the choice passed in need not outlive the call. Cancelling
 * closes the window and calls nothing.
 */
#include "screens/common/pickers.hpp"

#include <algorithm>

#include "core/item.hpp"
#include "ui/ui.hpp"

namespace qingya {
namespace {

constexpr double picker_width = 1100;
constexpr double most_list_height = 770;

}  // namespace

select_item_plane::select_item_plane() { closable(false); }

void select_item_plane::select_item(const item_choice& choice) {
    clear();
    set_title(choice.title);
    auto& rows = add<ui::scroll_view>({0, 0, picker_width, most_list_height}, ui::column(12));
    const auto add_row = [&](const std::string& caption, const ref<item>& entry) -> ui::button& {
        return rows.add<ui::button>(caption, [this, picked = choice.picked, entry] {
            close();
            picked(entry);
        });
    };
    // The constructor turned off the window's own closing, so a list with nothing to press would
    // hold the player; the cancel button then appears even where can_cancle is false.
    const bool has_nothing_to_pick = choice.items.empty() && !choice.can_null;
    if (choice.can_cancle || has_nothing_to_pick)
        rows.add<ui::button>("取消", [this] { close(); }).accent(ui::theme::cinnabar);
    if (choice.can_null) add_row("空", nullptr);
    for (const ref<item>& entry : choice.items)
        add_row(entry->_name() + (choice.element_point ? "(" + entry->get_element_point_string() + ")" : ""), entry);
    if (has_nothing_to_pick) rows.add<ui::label>("没有可选的物品").muted().centered().sized(0, 120);

    // The list was made at full height and now shrinks to its content: 300 stays 300, while 2000
    // becomes 770 and scrolls.
    rows.resize(picker_width, std::min(rows.content_length(), most_list_height));
    resize_body(picker_width - ui::scroll_view::gutter, rows.height());
    open();
}

select_num_plane::select_num_plane() { closable(false); }

void select_num_plane::select_num(const number_choice& choice) {
    clear();
    set_title(choice.title);
    auto& page = add<ui::stack>({0, 0, picker_width, 0}, ui::column(20));
    if (choice.shown_item) page.add<ui::label>(choice.shown_item->_name(), ui::theme::large).centered();
    auto& num_text = page.add<ui::label>("", 72, ui::theme::bright_gold).centered();
    auto& dial = page.add<ui::stack>(ui::row());
    auto& effect_info = page.add<ui::label>().centered().sized(0, choice.effect_text ? 130 : 8);
    const auto show_value = [&num_text, &effect_info, effect_text = choice.effect_text](int value) {
        num_text.set(std::to_string(value));
        if (effect_text) effect_info.set(effect_text(value));
    };

    auto& less = dial.add<ui::button>("－").round().sized(92, 92);
    auto& slider = dial.add<ui::slider>(choice.min, choice.max, show_value);
    auto& more = dial.add<ui::button>("＋").round().sized(92, 92);
    // The comparison counts as 1 or 0, so the step vanishes at the end of the range: with a least
    // value of 1, pressing at 3 sets 2 and pressing at 1 sets 1 again.
    less.on_press([&slider] { slider.set(slider.value() - (slider.value() > slider.least())); });
    more.on_press([&slider] { slider.set(slider.value() + (slider.value() < slider.most())); });

    auto& answers = page.add<ui::stack>(ui::row(48));
    if (choice.can_cancle) answers.add<ui::button>("取消", [this] { close(); }).sized(340, 96);
    answers.add<ui::button>("确定").primary().sized(340, 96).on_press([this, &slider, picked = choice.picked] {
        close();
        picked(slider.value());
    });

    // The labels were created empty, so the lowest value is written into them by hand.
    show_value(choice.min);
    resize_body(picker_width, page.height());
    open();
}

}  // namespace qingya
