#pragma once

#include "activities/store.hpp"
#include "screens/main/game_manager.hpp"
#include "screens/panels/ordinary_bag_display.hpp"
#include "ui/window.hpp"

namespace qingya {

// The shop: its offers on the left, the player's bag on the right.
class store_plane : public ui::window {
public:
    static constexpr layer home_layer = layer::panels;

    store_plane();

    void start_store(shop which);
    // Prices, funds and the bag as they are now.
    void refresh();
    ref<store> visited() const { return store_; }

private:
    void creat_button();
    void select(const ref<good>& offer);

    ref<store> store_;
    ref<good> select_good_;

    item_grid* offers_;
    ui::label* selection_text_;
    ui::label* gongxian_text_;
    ordinary_bag_display* player_obd_;
    item_detail_panel* detail_;
};

}  // namespace qingya
