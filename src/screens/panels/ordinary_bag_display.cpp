/*
 * Lists the entries of one bag, filtered by a big tab for the category and a small tab for the
 * type. Choosing a big tab runs update_small_label(), then select_small_label(), then
 * update_items(), which refills the grid, counts and money and closes the detail panel. Pressing a
 * cell opens that panel with the actions the surrounding screen allows. start_bag() has to come
 * first, because the later steps use this_bag_ and the small tabs it sets up.
 */
#include "screens/panels/ordinary_bag_display.hpp"

#include "core/bag.hpp"
#include "core/character.hpp"
#include "platform/text.hpp"

namespace qingya {
namespace {

constexpr double cell_height = 112;

std::vector<std::string> category_names() {
    std::vector<std::string> names;
    for (const inventory::category& each : inventory::categories()) names.push_back(each.name);
    return names;
}

std::string with_count(const std::string& name, int count) {
    return text::format("{0}<size=26><color=#{1}> {2}</color></size>", name, count > 0 ? "ecd596" : "808078", count);
}

}  // namespace

// The widgets are references, so they are made in the initialiser list. They get their boxes
// later, in resized().
ordinary_bag_display::ordinary_bag_display(side detail_side, bool can_discard_button)
    : detail_side_(detail_side),
      can_discard_button_(can_discard_button),
      big_labels_(add<ui::tabs>(
          category_names(), [this](int index) { update_small_label(index); }, ui::row(10))),
      small_label_control_button_(add<ui::button>("细分")),
      small_label_row_(add<ui::stack>(ui::column())),
      grid_(add<item_grid>(cell_height)),
      bag_space_text_(add<ui::label>("", 32).muted()),
      money_text_(add<ui::label>("", 32).right()),
      detail_(add<item_detail_panel>([this] { grid_.clear_choice(); })) {
    // The button's chosen state is the only record of whether the small tabs are out; resized()
    // reads it and lays everything out again.
    small_label_control_button_.font_size(32).choose().on_press([this] {
        small_label_control_button_.choose(!small_label_control_button_.is_chosen());
        resized();
    });
}

void ordinary_bag_display::resized() {
    ui::rect page = bounds();
    const auto flush_with_cells = [](ui::rect strip) {
        return ui::rect{strip.x + 4, strip.y, strip.w - 8 - ui::scroll_view::gutter, strip.h};
    };
    ui::rect top = flush_with_cells(page.cut_top(ui::theme::touch, 10));
    small_label_control_button_.place(top.cut_right(130, 30));
    big_labels_.place(top);
    const bool has_small_labels = small_label_control_button_.is_chosen();
    small_label_row_.show(has_small_labels);
    // The strip is cut only when the small tabs are shown, so hiding them gives its height to the
    // grid.
    if (has_small_labels) small_label_row_.place(flush_with_cells(page.cut_top(ui::theme::touch, 10)));

    ui::rect footer = flush_with_cells(page.cut_bottom(52, 8));
    bag_space_text_.place(footer.cut_left(300));
    money_text_.place(footer);
    grid_.place(page);

    const double detail_width = item_detail_panel::usual_width;
    // The panel lies outside this node's own box. On the left, a width of 500 and a gap of 12
    // would put it from -512 to -12.
    const double detail_x = detail_side_ == side::left ? -detail_width - ui::theme::gap : width() + 4;
    detail_.place({detail_x, 0, detail_width, height()});
}

void ordinary_bag_display::start_bag(ref<bag> b, bag_use use) {
    this_bag_ = std::move(b);
    use_ = std::move(use);
    update_small_label(0);
}

const std::vector<item_type>& ordinary_bag_display::big_tab_types() const {
    return inventory::categories().at(big_labels_.selected()).types;
}

// A negative index keeps the present big tab. Categories differ in their number of types, so the
// small tabs are made anew, with one extra in front for the whole category; their captions stay
// blank until update_counts().
void ordinary_bag_display::update_small_label(int index) {
    if (index >= 0) big_labels_.mark(index);
    small_label_row_.clear();
    small_labels_ = &small_label_row_.add<ui::tabs>(
        std::vector<std::string>(big_tab_types().size() + 1), [this](int small) { select_small_label(small); },
        ui::grid(7, ui::theme::touch, 6));
    select_small_label(0);
}

// Small tab 0 is the whole category and the rest are shifted by one, so tab 3 is types[2]. A type
// that is not open puts the mark back on the previous tab and leaves the filter and grid alone.
void ordinary_bag_display::select_small_label(int index) {
    if (index > 0 && !inventory::check_type_is_open(big_tab_types().at(index - 1)))
        return small_labels_->mark(small_index_);
    small_index_ = index;
    item_type_library_ = index == 0 ? big_tab_types() : std::vector{big_tab_types().at(index - 1)};
    grid_.scroll_to_start();
    update_items();
}

void ordinary_bag_display::update_items() {
    std::vector<grid_cell> cells;
    for (const ref<item>& entry : inventory::entries(*this_bag_, item_type_library_)) {
        // A bag without a master has nobody to wear its items, so its cells show only amounts.
        const bool is_worn = this_bag_->master && entry->is_equip(this_bag_->master);
        cells.push_back({entry->_name(), entry->rank, is_worn ? "已装备" : text::format("×{0}", entry->num),
                         [this, entry] { open_item_info(entry); }});
    }
    grid_.fill(cells);
    bag_space_text_.set(inventory::space_text(*this_bag_));
    update_counts();
    update_money();
    // The entry in the panel may have just been used up or discarded.
    detail_.close();
}

// Counts entries, not pieces: a single entry of ×10 adds one.
void ordinary_bag_display::update_counts() {
    const auto count = [this](const std::vector<item_type>& types) {
        return count_of(inventory::entries(*this_bag_, types));
    };
    for (int index = 0; const auto& [name, types] : inventory::categories())
        big_labels_.tab(index++).set(with_count(name, count(types)));
    small_labels_->tab(0).font_size(32).set(with_count("全部", count(big_tab_types())));
    for (int index = 1; const item_type type : big_tab_types())
        small_labels_->tab(index++).font_size(32).set(with_count(inventory::tab_name(type), count({type})));
}

void ordinary_bag_display::update_money() {
    if (!this_bag_->master) {
        money_text_.set("");
        return;
    }
    const money& purse = this_bag_->master->this_money;
    money_text_.set(
        text::format("<color=#e3c04b>金</color> {0}　<color=#c9d1d6>银</color> {1}　<color=#c8865a>铜</color> {2}",
                     purse.gold, purse.silver, purse.copper));
}

void ordinary_bag_display::open_item_info(const ref<item>& entry) {
    item_details details = inventory::describe(entry, this_bag_->master);
    if (use_.item_extra_info_display) details.extra = use_.item_extra_info_display(*entry);
    detail_.open(details, text::format("{0}　数量 {1}", entry->get_type_name(), entry->num));
    if (can_discard_button_)
        detail_.add_action("丢弃", [this, entry] { inventory::discard(this_bag_, entry, [this] { update_items(); }); });
    // The action holds its own copy of use_item, so it does not depend on use_ staying the same.
    // Without a test, every entry gets the button.
    if (!use_.use_item_display || use_.use_item_display(*entry))
        detail_.add_action(use_.use_text, [use_item = use_.use_item, entry] { use_item(entry); }).primary();
    raise();
}

}  // namespace qingya
