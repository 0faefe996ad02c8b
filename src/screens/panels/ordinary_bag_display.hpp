#pragma once

#include "screens/panels/item_detail_panel.hpp"
#include "screens/panels/item_grid.hpp"
#include "ui/label.hpp"
#include "ui/tabs.hpp"

namespace qingya {

// What the screen around a bag makes of its entries.
struct bag_use {
    std::string use_text;
    // Whoever changes the bag calls `update_items` afterwards.
    std::function<void(ref<item>)> use_item;
    // Whether an entry is offered the use button; without a test, all are.
    std::function<bool(const item&)> use_item_display = {};
    std::function<std::string(const item&)> item_extra_info_display = {};
};

// A bag as a grid under two rows of tabs. It fits a box of about 1050 x 820.
// The detail panel opens beside that box, over whatever is there.
class ordinary_bag_display : public ui::node {
public:
    enum class side { left, right };

    explicit ordinary_bag_display(side detail_side, bool can_discard_button = false);

    // Shows `b` from its first tab.
    void start_bag(ref<bag> b, bag_use use);
    // Shows the bag as it is now, under the same tabs, and closes the detail panel.
    void update_items();
    // Shows everything under a big tab; -1 is the present one.
    void update_small_label(int index);
    void hide_money_f(bool is_hide) { money_text_.show(!is_hide); }

private:
    void resized() override;
    void select_small_label(int index);
    void update_counts();
    void update_money();
    void open_item_info(const ref<item>& entry);
    const std::vector<item_type>& big_tab_types() const;

    side detail_side_;
    bool can_discard_button_;
    ref<bag> this_bag_;
    bag_use use_;
    // Empty lets everything through.
    std::vector<item_type> item_type_library_;

    ui::tabs& big_labels_;
    ui::button& small_label_control_button_;
    ui::stack& small_label_row_;
    ui::tabs* small_labels_ = nullptr;
    int small_index_ = 0;
    item_grid& grid_;
    ui::label& bag_space_text_;
    ui::label& money_text_;
    item_detail_panel& detail_;
};

}  // namespace qingya
