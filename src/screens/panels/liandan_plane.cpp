/*
 * Shows one alchemy_bench and passes presses on to it. The widgets are built once by the
 * constructor and kept as pointers, while the bench holds the state of the furnace, the slots and
 * the edit in progress. The bench is given a callback that runs refresh(), which reads it afresh
 * and rewrites the furnace, the slot rows and the editor. Handlers therefore call the bench and
 * leave the widgets alone. Opening goes through open_liandan_plane(), which starts the bench
 * before the window is shown.
 */
#include "screens/panels/liandan_plane.hpp"

#include "core/data_keys.hpp"
#include "core/element_tool.hpp"
#include "platform/text.hpp"
#include "screens/common/colors.hpp"
#include "screens/common/empty_note.hpp"
#include "screens/panels/workshop_art.hpp"
#include "screens/panels/workshop_parts.hpp"

namespace qingya {
namespace {

// The artist outlives this call, so is_lit is captured by value.
ui::image::artist furnace_picture(bool is_lit) {
    return [is_lit](QPainter& painter, ui::rect box) { workshop_art::furnace(painter, box, is_lit); };
}

}  // namespace

liandan_plane::liandan_plane() : window("炼丹", 2160, 980) {
    ui::rect page = area();
    ui::rect hearth = page.cut_left(660, 40);
    // Each cut shrinks the rectangle it is taken from, so the order of the cuts is the layout:
    // button at the bottom, bar above it, and both furnace pictures in what is left.
    danlu_button_ = &add<ui::button>(hearth.cut_bottom(96), "", [this] { bench_.select_danlu(); }).named("选择丹炉");
    durability_ = &add<ui::bar>(hearth.cut_bottom(40), ui::theme::jade);
    cold_furnace_ = &add<ui::image>(hearth, furnace_picture(false)).paint_ahead();
    lit_furnace_ = &add<ui::image>(hearth, furnace_picture(true)).paint_ahead();

    ui::rect footer = page.cut_bottom(96);
    liandan_button_ = &add<ui::button>(footer.cut_right(380), "开始炼丹", [this] { bench_.ask_liandan(); }).primary();
    add_shelf_buttons(*this, footer);
    ui::rect head = page.cut_top(52);
    add<action_points_label>(head.cut_right(400)).right();
    level_text_ = &add<ui::label>(head, "", 32).muted();
    page.w += ui::scroll_view::gutter;
    slots_ = &add<ui::scroll_view>(page, ui::column(12));

    build_editor();
    cards_ = &add_part<danfang_plane>(bench_);
    on_close([] { main_screen().open_ac_plane(); });
}

// The footer comes by reference because the three cuts take 720 units off the caller's own strip.
// The handlers use this plane's cards_, whichever window the buttons sit in.
void liandan_plane::add_shelf_buttons(ui::node& parent, ui::rect& footer) {
    parent.add<ui::button>(footer.cut_left(240), "丹书", [this] { cards_->display_danfang(); });
    parent.add<ui::button>(footer.cut_left(240), "常用丹方", [this] { cards_->open_default_danfang_manager(); });
    parent.add<ui::button>(footer.cut_left(240), "炼丹记录", [this] { cards_->open_liandan_history(); });
}

void liandan_plane::build_editor() {
    editor_ = &add_part<ui::window>("药槽", 1700, 820);
    // Closing the editor and pressing its button run the same handler, so leaving by the close
    // handler confirms the slot too.
    const auto confirm = [this] { bench_.sure_create_danfang(); };
    editor_->on_close(confirm);

    ui::rect page = editor_->area();
    ui::rect footer = page.cut_bottom(96);
    editor_->add<ui::button>(footer.cut_right(380), "确认填充", confirm).primary();
    add_shelf_buttons(*editor_, footer);
    material_buttons_ = &editor_->add<ui::stack>(page.cut_top(220, 28), ui::grid(alchemy_bench::position_count, 220));
    element_points_ = &editor_->add<ui::stack>(page.cut_top(132), ui::grid(count_of(element_tool::five_qi), 132));
    liandan_result_pro_text_ =
        &editor_->add<ui::label>(page, "", ui::theme::heading, ui::theme::bright_gold).centered();
}

void liandan_plane::open_liandan_plane() {
    cards_->close();
    bench_.start();
    open();
}

// The editor is filled only while a slot is being edited, but its visibility is set every time,
// which is what hides it once the edit has ended.
void liandan_plane::refresh() {
    show_furnace();
    level_text_->set(text::format("丹术 {0} 级", alchemy_bench::alchemy_level()));
    liandan_button_->badge(std::to_string(bench_.get_liandan_ac_point()));
    slots_->clear();
    for (int index = 0; index < count_of(bench_.solt_materials); ++index) add_slot(index);
    if (!bench_.now_danlu) slots_->add<empty_note>("先选一座丹炉").sized(0, slots_->height());
    if (bench_.is_editing()) show_editor();
    editor_->set_visible(bench_.is_editing());
}

void liandan_plane::show_furnace() {
    const ref<item> furnace = bench_.now_danlu;
    cold_furnace_->show(!furnace);
    lit_furnace_->show(furnace != nullptr);
    durability_->show(furnace != nullptr);
    danlu_button_->set(furnace ? furnace->_name() : "选择丹炉");
    if (!furnace) return;
    const float left = furnace->use_value();
    // The maximum is raised to the current value when that is larger, so the bar is never asked to
    // show more than full: 120 left with a stored maximum of 100 gives 120 of 120.
    durability_->set(left, std::max(left, furnace->get_data(item_key::max_value)), text::format("耐久 {0}", left));
}

void liandan_plane::add_slot(int index) {
    const herb_list& herbs = bench_.solt_materials[index];
    // The slot under edit counts as unfilled even with herbs in it. With now_solt_index at 1, the
    // second row reads empty until the edit is over.
    const bool is_filled = !herbs.empty() && index != bench_.now_solt_index;
    const std::string name = text::format("药槽{0}", index + 1);
    auto& row = slots_->add<ui::card>(ui::row(28), 12).sized(0, 144);
    row.add<ui::button>(name, [this, index] { bench_.open_solt_editor(index); })
        .sub(is_filled ? "已填充" : "空")
        .choose(is_filled)
        .sized(240, 120);
    auto& contents = row.add<ui::label>("尚未放入灵宝", 32).muted().sized(0, 120);
    if (!is_filled) return;
    contents.set(item::get_list_string(herbs, false));
    row.add<ui::label>(bench_.get_pro_string(herbs), 36, ui::theme::bright_gold).centered().sized(200, 120);
}

void liandan_plane::show_editor() {
    const herb_list& herbs = bench_.edited_slot();
    editor_->set_title(text::format("药槽{0}", bench_.now_solt_index + 1));
    material_buttons_->clear();
    // Every position gets a button, filled or not, and each handler keeps its own copy of the
    // position.
    for (int position = 0; position < count_of(herbs); ++position) {
        add_material_button(*material_buttons_, position, herbs[position],
                            [this, position] { bench_.select_material_element(position); });
    }

    const herb_mix totals = alchemy_bench::get_material_liandan_data(herbs);
    element_points_->clear();
    // Walks the fixed list of elements, not the totals, so an element absent from the herbs still
    // has its cell, with faint digits.
    for (const element e : element_tool::five_qi) {
        const int points = value_or(totals.points, e);
        const ui::color face = mix(to_ui(color_tool::get_element_color(e)), ui::theme::well, points > 0 ? 0.45 : 0.8);
        auto& cell = element_points_->add<ui::card>(ui::row(16), 20).sunken();
        cell.add<ui::medallion>(element_tool::get_name(e), face).sized(92, 92);
        cell.add<ui::label>(std::to_string(points), 56, points > 0 ? ui::theme::text : ui::theme::faint)
            .centered()
            .sized(110, 92);
    }
    liandan_result_pro_text_->set(totals.counts.empty() ? "" : "预计结果:" + bench_.get_pro_string(herbs));
}

}  // namespace qingya
