/*
 * Draws the battle's current menu as buttons and sends a press back to it by the entry's index.
 * rebuild() lays the panel out anew and notes the menu's revision; is_stale() compares that note
 * with the present revision, which tells the screen when to rebuild.
 */
#include "screens/battle/battle_menu_view.hpp"

#include "combat/fight_plane.hpp"
#include "core/color_tool.hpp"
#include "screens/battle/battle_layout.hpp"

namespace qingya {
namespace {

// In this typeface the bar before a skill's cost would be read as one more digit.
std::string with_cost_set_off(const std::string& caption) {
    const std::size_t bar = caption.find('|');
    if (bar == std::string::npos) return caption;
    return caption.substr(0, bar) + "<size=44><color=#787a70>|</color></size>" +
           color_tool::tagged(caption.substr(bar + 1), "8fb8e0");
}

}  // namespace

battle_menu_view::battle_menu_view() { place(battle_layout::menu); }

bool battle_menu_view::is_stale() const { return revision_ != battle().run_plane.revision(); }

ui::action battle_menu_view::press_of(int index) const {
    return [this, index] {
        // After the menu has changed, the same index may name another entry, so a press on an
        // outdated button does nothing.
        if (!is_stale()) battle().run_plane.press(index);
    };
}

void battle_menu_view::rebuild() {
    const battle_menu& menu = battle().run_plane;
    // Noted before the early return below, or the waiting panel would count as stale and be
    // rebuilt in every frame.
    revision_ = menu.revision();
    clear();
    ui::rect page = bounds().inset(32, 22);
    if (!menu.is_shown()) {
        add<ui::label>(page, "蓄势中……").muted().centered();
        return;
    }
    add<ui::label>(page.cut_top(44, 8), menu.prompt(), 32, ui::theme::gold).one_line();

    // In a submenu the last entry is the way back. Its button takes the index --count, which also
    // keeps the loop below from adding it a second time.
    int count = count_of(menu.entries());
    const bool is_main_menu = menu.entries().back().caption != battle_menu::back_caption;
    // The way back stays in sight however long the list is.
    if (!is_main_menu) add<ui::button>(page.cut_right(150, 8), battle_menu::back_caption, press_of(--count));
    if (is_main_menu && count <= 5) page = page.centered(page.w, 150).moved(0, -12);
    // A main menu of up to five entries fills one row; seven entries get (7 + 1) / 2 = 4 columns,
    // hence two rows.
    const ui::layout cells = !is_main_menu ? ui::grid(3, 96, 10)
                             : count <= 5  ? ui::grid(count, page.h)
                                           : ui::grid((count + 1) / 2, 108);
    auto& list = add<ui::scroll_view>(page, cells);
    for (int index = 0; index < count; ++index) {
        const battle_menu::entry& entry = menu.entries()[index];
        auto& button = list.add<ui::button>(with_cost_set_off(entry.caption), press_of(index)).sub(entry.note);
        button.primary(is_main_menu && index == 0).font_size(is_main_menu ? 38 : 32);
        if (entry.target) button.badge(std::to_string(index + 1));
    }
}

}  // namespace qingya
