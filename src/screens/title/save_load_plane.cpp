/*
 * Lists the save slots, a card for each, with buttons to load and delete. open_list reads the
 * slots anew before it shows the window, and a deletion rebuilds the list in the same way. Each
 * card is divided by cutting pieces off one rectangle, so the order of the cuts sets the columns.
 */
#include "screens/title/save_load_plane.hpp"

#include "activities/game_session.hpp"
#include "platform/text.hpp"
#include "screens/common/empty_note.hpp"
#include "ui/image.hpp"
#include "world/save_info.hpp"

namespace qingya {
namespace {

constexpr double row_height = 150;

// Puts each time on the line of its heading.
std::string compact_times(const std::string& times) {
    // "A</size>", a line break and "B" become one line with a wide space between; empty lines are
    // then dropped.
    std::vector<std::string> lines = text::split(text::replace_all(times, "</size>\n", "</size>　"), "\n");
    std::erase(lines, "");
    return text::join(lines, "\n");
}

}  // namespace

// The base window is built before rows_, so area() and add can be used here.
save_load_plane::save_load_plane() : window("存档", 1900, 940), rows_(add<ui::scroll_view>(area())) {}

void save_load_plane::open_list() {
    rebuild();
    rows_.scroll_to_start();
    open();
}

void save_load_plane::rebuild() {
    rows_.clear();
    const std::vector<save_slots::row> slots = save_slots::list();
    for (const save_slots::row& slot : slots) add_row(slot);
    // A single slot that cannot be loaded still gets its card, with the note below it.
    if (slots.size() == 1 && !slots.front().can_load) rows_.add<empty_note>("还没有可以读取的存档").sized(0, 540);
}

void save_load_plane::add_row(const save_slots::row& slot) {
    const bool is_auto = slot.index == base_save::auto_slot;
    auto& row = rows_.add<ui::card>().sized(0, row_height);
    ui::rect rest = row.area();
    row.add<ui::medallion>(rest.cut_left(rest.h, 28), is_auto ? "自动" : slot.number,
                           is_auto ? ui::theme::button_chosen : ui::theme::teal);

    // Deleting asks no question, so its button keeps a distance from the one that loads.
    const ui::rect delete_box = rest.cut_right(150, 56).centered(150, ui::theme::touch);
    // Both button boxes are cut off even when a button is left out, so names and times line up
    // from card to card.
    const ui::rect load_box = rest.cut_right(230, 28).centered(230, ui::theme::touch);
    // The handlers need a copy, since the slot belongs to a list that is gone when rebuild
    // returns.
    const int index = slot.index;
    if (slot.can_load) row.add<ui::button>(load_box, "读取", [index] { game_session::load_game(index); }).choose();
    if (slot.can_delete) {
        row.add<ui::button>(delete_box, is_auto ? "清除" : "删除",
                            [this, index] {
                                base_save::delete_save_slot(index);
                                rebuild();
                            })
            .accent(ui::theme::cinnabar);
    }

    ui::rect who = rest.cut_left(440, 48);
    // The version takes 40 units from the bottom of the name's box; without one the name has the
    // full height.
    if (!slot.version.empty()) row.add<ui::label>(who.cut_bottom(40, 0), slot.version, ui::theme::small).muted();
    row.add<ui::label>(who, slot.name, 44).one_line();
    // A problem is shown in place of the times, never beside them.
    if (slot.problem.empty())
        row.add<ui::label>(rest, compact_times(slot.times), 32).muted();
    else
        row.add<ui::label>(rest, slot.problem, 32, ui::theme::alert);
}

}  // namespace qingya
