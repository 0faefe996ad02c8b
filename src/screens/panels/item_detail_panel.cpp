/*
 * Fills a panel with one item's details and keeps a single one open at a time, by remembering the
 * last one opened. open rebuilds the content from nothing and creates the row of buttons, so
 * add_action needs an open before it.
 */
#include "screens/panels/item_detail_panel.hpp"

#include "screens/common/key_word_label.hpp"
#include "ui/scroll_view.hpp"

namespace qingya {
namespace {

ui::handle<item_detail_panel> opened_last;

}  // namespace

item_detail_panel::item_detail_panel(ui::action on_close) : panel({}, 32), on_close_(std::move(on_close)) { hide(); }

void item_detail_panel::open(const item_details& details, const std::string& count_line) {
    // Closing runs the old panel's on_close_, even if that panel is already hidden or is this one,
    // so the callback must bear being called again.
    if (opened_last) opened_last->close();
    opened_last = this;
    clear();

    ui::rect page = area();
    add<ui::label>(page.cut_top(76, 0), details.name, ui::theme::heading).centered().one_line();
    add<ui::divider>(page.cut_top(12, 8));
    actions_ = &add<ui::stack>(page.cut_bottom(ui::theme::touch), ui::row(12));
    add_action("收起", [this] { close(); });

    auto& body = add<ui::scroll_view>(page, ui::column(10));
    for (const std::string& line : {count_line, details.extra, details.gift_line})
        if (!line.empty()) body.add<ui::label>(line, 32, ui::theme::gold);
    body.add<key_word_label>().set_string(details.description, true, false);
    show();
    raise();
}

ui::button& item_detail_panel::add_action(const std::string& caption, ui::action handler) {
    return actions_->add<ui::button>(caption, std::move(handler));
}

void item_detail_panel::close() {
    hide();
    if (on_close_) on_close_();
}

}  // namespace qingya
