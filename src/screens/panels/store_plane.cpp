/*
 * Runs the shop window: a grid of offers, a line for the selected one, a buy button and the
 * player's bag. start_store has to come first, since every handler works on the store it sets. A
 * click on an offer selects it and opens its description. Buying and selling go through the store,
 * which is handed a callback that brings the window up to date.
 */
#include "screens/panels/store_plane.hpp"

#include "core/character.hpp"
#include "core/item.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"

namespace qingya {
namespace {

// Short enough for a cell.
std::string price_tag(std::string cost) {
    // Turns "3两黄金" into "3金" and "5文钱" into "5文"; text without these words stays as it is.
    for (const auto& [word, sign] : {std::pair{"两黄金", "金"}, {"两白银", "银"}, {"文钱", "文"}})
        cost = text::replace_all(cost, word, sign);
    return cost;
}

}  // namespace

store_plane::store_plane() : window("商店", 2260, 1020) {
    ui::rect shelves = area().column(0, 2, 32);
    const ui::rect counter = area().column(1, 2, 32);

    ui::rect footer = shelves.cut_bottom(96);
    footer.w -= ui::scroll_view::gutter + 4;
    add<ui::button>(footer.cut_right(300), "购买")
        .primary()
        .badge(std::to_string(store::purchase_ac_cost))
        .on_press([this] {
            // The selection is read at the press, so one handler serves every offer; with nothing
            // selected it passes null.
            store_->buy(select_good_, [this] {
                player_obd_->update_small_label(-1);
                refresh();
            });
        });
    selection_text_ = &add<ui::label>(footer.inset(8, 0));
    offers_ = &add<item_grid>(shelves, shelves.h / 5);

    gongxian_text_ =
        &add<ui::label>({counter.right() - 620, counter.bottom() - 52, 600, 52}, "", 32, ui::theme::gold).right();
    player_obd_ = &add<ordinary_bag_display>(counter, ordinary_bag_display::side::left);

    detail_ = &add<item_detail_panel>({counter.x - 12, counter.y, item_detail_panel::usual_width, counter.h});
}

void store_plane::start_store(shop which) {
    store_ = store::enter(which);
    // Drops the good selected at the last store; a null offer does not touch store_.
    select(nullptr);
    set_title(store_->store_name);
    const bool takes_contribution = store_->mt() == money_type::gongxian;
    gongxian_text_->show(takes_contribution);
    player_obd_->hide_money_f(takes_contribution);
    // A sale updates the bag alone, so the selected offer and an open description stay.
    const auto sell = [this](ref<item> entry) { store_->sell(entry, [this] { player_obd_->update_items(); }); };
    player_obd_->start_bag(game().player->this_bag, {"出售", sell, {}, store::selling_note});
    offers_->scroll_to_start();
    creat_button();
    open();
}

void store_plane::refresh() {
    player_obd_->update_items();
    creat_button();
    // Passes the member to itself, so the selection is kept; the call is there to write its cost
    // anew.
    select(select_good_);
}

void store_plane::creat_button() {
    std::vector<grid_cell> cells;
    for (const ref<good>& offer : store_->now_goods) {
        const auto show_offer = [this, offer] {
            select(offer);
            detail_->open(store_->describe(*offer));
        };
        // The region of a map goes on a line of its own.
        const std::string name = text::replace_all(store::name_of(*offer), "(", "\n(");
        // An offer without an item has no rank to show and gets none.
        cells.push_back({name, offer->this_item ? offer->this_item->rank : item_rank::none,
                         price_tag(store_->cost_text(*offer)), show_offer});
    }
    offers_->fill(cells);
    gongxian_text_->set(store_->gongxian_text());
    // The description belongs to the cells just replaced, so it also closes after a purchase.
    detail_->close();
}

void store_plane::select(const ref<good>& offer) {
    select_good_ = offer;
    selection_text_->set(offer ? store::name_of(*offer) + "　<color=#c2a566>" + store_->cost_text(*offer) + "</color>"
                               : "<color=#9a9a8c>点选一件商品</color>");
}

}  // namespace qingya
