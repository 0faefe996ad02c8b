/*
 * Shows one combatant in a window with three tabs. display_fc_info() stores the combatant and
 * opens the first tab; show_tab() empties the page and fills it with bars and figures, or with a
 * list of statuses or skills whose entries show their details when pressed. Nothing here follows
 * the battle by itself, so the values change only when a page is built again.
 */
#include "screens/battle/fighter_info_plane.hpp"

#include "combat/fight_character.hpp"
#include "core/messages.hpp"
#include "platform/text.hpp"
#include "screens/common/empty_note.hpp"

namespace qingya {

fighter_info_plane::fighter_info_plane() : window("详细", 1100, 1000) {
    ui::rect body = area();
    tabs_ = &add<ui::tabs>(body.cut_top(ui::theme::touch, 24), ui::tabs::captions{"详细", "状态", "功法"},
                           [this](int index) { show_tab(index); });
    page_ = &add<ui::node>(body);
}

void fighter_info_plane::display_fc_info(ref<fight_character> fc) {
    // Stored before a tab is selected, because show_tab() reads it.
    fc_ = fc;
    set_title(fc->_name());
    tabs_->select(0);
    open();
}

void fighter_info_plane::show_tab(int index) {
    page_->clear();
    if (index == 0) return show_details();
    show_rows(index == 1 ? fighter_sheet::statuses(*fc_) : fighter_sheet::skills(*fc_));
}

void fighter_info_plane::show_details() {
    ui::rect body = page_->bounds();
    // Each call cuts its line from the top of the shared `body`, so the bars stack in the order of
    // the calls and the figures below get the rest.
    const auto add_bar = [&](const char* name, ui::color fill, float value, float most) {
        ui::rect line = body.cut_top(46, 14);
        page_->add<ui::label>(line.cut_left(90), name).muted();
        page_->add<ui::bar>(line, fill)
            .set(value, most,
                 text::format("{0}/{1}", fighter_sheet::brief_number(value), fighter_sheet::brief_number(most)));
    };
    add_bar("生命", ui::theme::cinnabar, fc_->hp, fc_->max_hp);
    add_bar("真气", ui::theme::azure, fc_->mp, fc_->max_mp);
    // A figure a card, two abreast, as on the character sheet.
    auto& figures = page_->add<ui::scroll_view>(body, ui::grid(2, ui::theme::touch, 10));
    for (const std::string& line : text::split(fighter_sheet::statistics(*fc_), "\n")) {
        // split() keeps empty pieces, so a line break at the end of the text would otherwise
        // produce a blank card.
        if (line.empty()) continue;
        auto& card = figures.add<ui::card>(ui::layout{}, 8).sunken();
        card.add<ui::label>(card.area().inset(16, 0), line).one_line();
    }
}

void fighter_info_plane::show_rows(const std::vector<fighter_sheet::row>& rows) {
    if (rows.empty()) {
        page_->add<empty_note>(page_->bounds(), "无");
        return;
    }
    auto& list = page_->add<ui::scroll_view>(page_->bounds());
    for (const fighter_sheet::row& row : rows) {
        // The details are copied into the action: the rows are a temporary of show_tab() and are
        // gone by the time of a press.
        list.add<ui::button>(row.name, [details = row.details] { global_tips::tips(details); }).left().badge(row.label);
    }
}

}  // namespace qingya
