/*
 * Shows the pages of an achievement_book as a grid of buttons, with tabs and counters beside it.
 * Tabs and paging buttons first change the book and then call update_buttons_info, which draws the
 * grid and page number from it. The book belongs to the window, so its tab and page are gone after
 * closing.
 */
#include "screens/title/achievement_plane.hpp"

#include "core/messages.hpp"
#include "ui/ui.hpp"

namespace qingya {

achievement_plane::achievement_plane() : window("成就图鉴", 1900, 940) {
    on_close([this] { remove(); });
    ui::rect page = area();
    add_index(page.cut_left(340, 40));
    add_paging(page.cut_bottom(ui::theme::touch, 24));
    // A cell is as high as one of six rows, which with three columns makes 18 places.
    entries_ = &add<ui::stack>(page, ui::grid(3, page.row(0, 6).h));
    // Has to come last, since it writes through entries_ and page_text_.
    update_buttons_info();
}

void achievement_plane::add_index(ui::rect side) {
    auto& fragments = add<ui::card>(side.cut_bottom(190), ui::column(0, ui::align::center)).sunken();
    fragments.add<ui::label>("灵魂碎片", 32).muted().centered();
    fragments.add<ui::label>(std::to_string(book_.soul_fragment()), 64, ui::theme::bright_gold).centered();

    auto& index = add<ui::stack>(side);
    const auto show_kind = [this](int tab) {
        // Tab numbers follow the order of the captions below: 0 is achievements, 1 is combos.
        book_.show(tab == 0 ? achievement_book::mode::achievements : achievement_book::mode::combos);
        update_buttons_info();
    };
    index.add<ui::tabs>(ui::tabs::captions{"成就", "天赋组合"}, show_kind, ui::column());
    index.add<ui::divider>();
    for (const char* handbook : {"功法图鉴", "物品图鉴"})
        index.add<ui::button>(handbook, [] { global_tips::tips("未开放,敬请期待"); });
}

void achievement_plane::add_paging(ui::rect strip) {
    auto& paging = add<ui::stack>(strip.centered(800, strip.h), ui::row());
    paging.add<ui::button>("上一页", [this] {
        book_.page_up();
        update_buttons_info();
    });
    page_text_ = &paging.add<ui::label>("", ui::theme::large, ui::theme::gold).centered();
    paging.add<ui::button>("下一页", [this] {
        book_.page_down();
        update_buttons_info();
    });
}

void achievement_plane::update_buttons_info() {
    // Without this the entries of the new page would be added to those of the old.
    entries_->clear();
    for (const achievement_book::entry& entry : book_.entries())
        entries_->add<ui::button>(entry.caption, [description = entry.description] { global_tips::tips(description); });
    page_text_->set(book_.page_text());
}

}  // namespace qingya
