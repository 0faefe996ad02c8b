#pragma once

#include "activities/auction.hpp"
#include "screens/main/game_manager.hpp"
#include "ui/image.hpp"
#include "ui/scroll_view.hpp"
#include "ui/window.hpp"

namespace qingya {

// The auction hall: the catalogue, the piece on its stand, the bidders and the record of the sitting.
class paimai_plane : public ui::window {
public:
    static constexpr layer home_layer = layer::panels;

    paimai_plane();

    void start_paimai();

private:
    void add_stage(ui::rect box);
    void bid();
    void refresh();
    void update_good_info();
    void list_goods();
    void list_bidders();

    auction sitting_;
    ui::stack* catalogue_;
    ui::stack* bidders_;
    ui::image* stand_;
    ui::label* good_name_;
    ui::label* now_good_text_;
    ui::label* our_price_text_;
    ui::label* jingjia_name_;
    ui::label* jingjia_price_text_;
    ui::label* purse_text_;
    ui::scroll_view* record_;
    ui::label* info_text_;
    ui::button* buy_button_;
    ui::button* next_button_;
};

}  // namespace qingya
