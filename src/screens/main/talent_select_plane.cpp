/*
 * Lets the player choose a race, then a origin, identity and talents within a budget of points.
 * The rules and the whole state of the choice live in choice_, and the window only displays them.
 * A press changes choice_ and then redraws everything from it, so no widget holds a state of its
 * own. The window cannot be closed by hand; it goes away when confirm accepts the choice.
 */
#include "screens/main/talent_select_plane.hpp"

#include "core/character.hpp"
#include "screens/common/empty_note.hpp"
#include "screens/common/key_word_label.hpp"
#include "screens/main/creation_backdrop.hpp"

namespace qingya {
namespace {

using race_tab = talent_choice::race_tab;

// Each count sets the width of a row's grid, and for origins and sub-races also how many places
// are filled.
constexpr int origin_columns = 4;
constexpr int identity_columns = 3;
constexpr int talent_columns = 4;

}  // namespace

// The foot and the detail card are cut away first, then the tabs, and the offers take what is
// left. The redraw comes last because it needs all the widgets.
talent_select_plane::talent_select_plane() : window("种族与天赋", 2200, 1000) {
    closable(false);
    ui::rect page = area().inset(12, 0);
    const ui::rect foot = page.cut_bottom(96, 24);
    auto& card = add<ui::card>(page.cut_right(600, 36), ui::layout{}, 28).sunken();
    detail_ = &card.add<ui::scroll_view>(card.area(), ui::column(12));
    talent_ui_bind(page.cut_top(ui::theme::touch, 28), foot);
    offers_ = &add<ui::stack>(page, ui::column(28));
    redraw();
}

void talent_select_plane::talent_ui_bind(ui::rect tab_strip, ui::rect foot) {
    std::vector<std::string> races;
    // The tabs must be listed in the order of their enum values from 0, because select turns a
    // tab's index straight back into a race_tab.
    for (const race_tab tab : {race_tab::human, race_tab::sprite, race_tab::puppet, race_tab::unknown})
        races.push_back(talent_choice::tab_caption(tab));
    const auto select = [this](int index) {
        choice_.select_tab(static_cast<race_tab>(index));
        redraw();
    };
    // No tab is marked at first, as no race has been chosen.
    add<ui::tabs>(tab_strip, races, select).mark(-1);

    add<ui::button>(foot.cut_right(292), "转生", [this] { confirm(); }).primary();
    add<ui::button>(foot.cut_right(292, 36), "重新抽取", changing([this] { choice_.creat_talent(); }));
    add<ui::label>(foot.cut_left(220, 0), "剩余天赋点数").muted();
    point_text_ = &add<ui::label>(foot.cut_left(130), "", 64, ui::theme::bright_gold).centered();
    combo_button_ = &add<ui::button>(foot, "", changing([this] { choice_.press_combos(); })).named("天赋组合");
}

// Wraps a change so that the redraw cannot be forgotten. The change is moved into the handler,
// which then owns it.
ui::action talent_select_plane::changing(ui::action change) {
    return [this, change = std::move(change)] {
        change();
        redraw();
    };
}

// One press can alter the offers, the points and the combination together, so all are shown again
// whatever was pressed.
void talent_select_plane::redraw() {
    show_offers();
    show_detail();
    point_text_->set(std::to_string(choice_.now_point()));
    combo_button_->set(choice_.combo_text);
    choice_.red_point ? combo_button_->red_dot() : combo_button_->clear_red_dot();
}

// Rebuilds the offers from nothing, leaving out any section whose list is empty.
void talent_select_plane::show_offers() {
    offers_->clear();
    if (!choice_.origins.empty()) {
        auto& row = add_row("本相", origin_columns);
        for (const talent& origin : choice_.origins) {
            // The handler keeps its own copy of the talent, since it outlives this loop and
            // choice_ may refill its lists.
            row.add<ui::button>(origin.name, changing([this, origin] { choice_.press_origin(origin); }))
                .badge(std::to_string(origin.point))
                .choose(choice_.now_sprite_talent && choice_.now_sprite_talent->id == origin.id);
        }
        fill_up(row, origin_columns);
    }
    if (!choice_.sub_races.empty()) {
        auto& row = add_row("支系", identity_columns);
        for (const race kind : choice_.sub_races) {
            row.add<ui::button>(character::get_race_name(kind),
                                changing([this, kind] { choice_.press_sub_race(kind); }))
                .choose(kind == choice_.now_select_race);
        }
        fill_up(row, identity_columns);
    }
    if (!choice_.id_talents.empty()) {
        auto& row = add_row("出身", identity_columns);
        for (const talent& t : choice_.id_talents) creat_talent_button(row, t);
    }
    if (!choice_.talents.empty()) {
        auto& row = add_row("天赋", talent_columns);
        for (const talent& t : choice_.talents) creat_talent_button(row, t);
    }
    // Only before the first tab is picked; an empty list under a chosen tab gets no such note.
    if (!choice_.tab && choice_.talents.empty())
        offers_->add<empty_note>("这一世,生而为人,还是生而为妖？").sized(0, 500);
}

// Empty parts are left out, and a missing description brings up the instructions instead. It
// returns to the top because the text shown before may have been scrolled.
void talent_select_plane::show_detail() {
    const talent_choice::detail& shown = choice_.shown;
    detail_->clear();
    if (!shown.name.empty()) detail_->add<ui::heading>(shown.name, 44);
    if (!shown.point.empty()) detail_->add<ui::label>(shown.point, 32).muted();
    if (shown.info.empty()) detail_->add<ui::label>("先选种族,再用点数挑选天赋。\n点数为负的天赋会返还点数。").muted();
    detail_->add<key_word_label>().set_string(shown.info, true, false);
    detail_->scroll_to_start();
}

// Returns the inner grid, not the line with the title. That matters to fill_up, which counts the
// children and would otherwise take the title for an offer.
ui::stack& talent_select_plane::add_row(const std::string& title, int columns) {
    auto& line = offers_->add<ui::stack>(ui::row());
    line.add<ui::label>(title, 38, ui::theme::gold).sized(100, ui::theme::touch);
    return line.add<ui::stack>(ui::grid(columns, 96));
}

void talent_select_plane::creat_talent_button(ui::node& row, const talent& t) {
    row.add<ui::button>(t.name, changing([this, t] { choice_.press_talent(t); }))
        .badge(std::to_string(t.point))
        .choose(choice_.is_selected(t));
}

// Adds placeholders until one line of the grid is full: two sub-races in three columns get one,
// and three or more get none.
void talent_select_plane::fill_up(ui::node& row, int columns) {
    while (count_of(row.children()) < columns)
        row.add<ui::button>("<color=#9a9a8c>敬请期待</color>", changing([this] { choice_.press_not_open(); }));
}

// A refused choice leaves the window open. Once it is accepted the backdrop goes first and the
// window removes itself last, so nothing here touches the window afterwards.
void talent_select_plane::confirm() {
    if (!choice_.confirm()) return;
    screen<creation_backdrop>().remove();
    remove();
}

}  // namespace qingya
