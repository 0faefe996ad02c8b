/*
 * Prices, describes and carries out purchases. buy() asks largest_count() for the upper limit,
 * lets the player choose a count, then spends action points, takes the payment through pay() and
 * hands the ware over in buy_item(). Quote and charge both come from cost_of(). Offers of type
 * none are items that can be bought in numbers; the other types are bought one at a time.
 */
#include <algorithm>

#include "activities/store.hpp"
#include "combat/skill.hpp"
#include "combat/skill_system.hpp"
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/data_keys.hpp"
#include "core/ids/combo.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/life_skill.hpp"
#include "core/ids/place.hpp"
#include "core/ids/task.hpp"
#include "core/life_skill.hpp"
#include "core/messages.hpp"
#include "core/rich_text.hpp"
#include "platform/numbers.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/map_info.hpp"
#include "world/map_tool.hpp"
#include "world/society.hpp"

namespace qingya {
namespace {

constexpr int stones_a_month = 10;

int stones_sold() { return to_int(value_or(game().temp_value, story_key::stones_sold)); }

// The 0 serves two callers: largest_count() returns it as a count, pay() as false.
int refuse(const std::string& reason) {
    global_tips::tips(reason);
    return 0;
}

void hand_out_map(int place) {
    map_tool::unlock_map(place);
    if (place == place_id::garuda_nest) game().tam->process_task(task_id::buy_garuda_map);
    game().tam->process_task(task_id::buy_map);
}

}  // namespace

float store::get_price_xishu() const {
    if (mt() == money_type::gongxian) return 1;
    const ref<character> player = game().player;
    // The trade discount is subtracted before anything multiplies: haggler and trade level 3 give
    // 0.9 - 0.06 = 0.84, a regional level of 1.5 makes that 1.26, and the winery's farewell 0.882.
    float factor = player->has_combo(combo_id::haggler) ? 0.9f : 1;
    if (player->contains_life_skill(life_skill_id::trade))
        factor -= 0.02f * static_cast<float>(player->life_skill_level(life_skill_id::trade));
    factor *= game().zhou_wujia.at(static_cast<std::size_t>(map_tool::get_place_zhou(player->place)));
    if (kind == shop::tianwujiuzhuang && contains(game().event_history, event_id::winery_farewell)) factor *= 0.7f;
    return factor;
}

money store::cost_of(const good& offer, int count) const {
    return offer.price * get_price_xishu() * static_cast<float>(count);
}

std::string store::cost_text(const good& offer, int count) const {
    const money cost = cost_of(offer, count);
    return mt() == money_type::gongxian ? text::format("{0}贡献", cost.get_all_copper()) : cost.get_string();
}

std::string store::name_of(const good& offer) {
    const int id = to_int(offer.value0);
    switch (offer.type) {
        case good_type::map:
            return "<color=#859dc2>" + map_info::get(id).name + "(" +
                   map_tool::get_zhou_name(static_cast<map_type>(to_int(offer.value1))) + ")</color>";
        case good_type::skill_system: return "《" + skill_system::get_skill_system_by_id(id)->name + "》";
        case good_type::skill: return "《" + skill::get_skill_by_id(id)->name + "》";
        case good_type::fulu_book: return item_name(item_type::fulu, id) + "图解";
        case good_type::zhizuo_book: return offer.this_item->_name() + "图解";
        case good_type::danshu: return item_name(item_type::danyao, id) + "丹方";
        case good_type::none: break;
    }
    return offer.this_item->_name();
}

item_details store::describe(const good& offer) const {
    const ref<item> ware = offer.this_item;
    return {name_of(offer), "价值" + cost_text(offer), ware ? inventory::gift_line(*ware) : "",
            ui_tool::replace_text_first(offer.info + (ware ? "\n" + inventory::author_credit(*ware) : ""))};
}

// Tests an id range, so the artificial stones must keep ids between these two ends, with no other
// lingbao among them.
bool store::is_rationed(const good& offer) const {
    const ref<item> ware = offer.this_item;
    return kind == shop::linglangpu && ware && ware->type == item_type::lingbao &&
           ware->id >= lingbao_id::artificial_gold_stone && ware->id <= lingbao_id::artificial_ground_stone;
}

int store::largest_count(const good& offer) const {
    if (funds() < cost_of(offer)) return refuse(mt() == money_type::gongxian ? "贡献不足" : "金钱不足");
    // Other types stop here, so the lines below, which use `this_item`, deal with plain items
    // alone.
    if (offer.type != good_type::none) return 1;

    int most = 1;
    // A free offer would divide by zero below; it keeps the limit of 1.
    if (cost_of(offer) > money{}) {
        const float unit_price = get_price_xishu() * static_cast<float>(offer.price.get_all_copper());
        // With 1000 copper, a price of 150 and a factor of 0.9, the unit price is 135 and 7.4
        // becomes 7. The lower bound of 1 is there because one piece has already been found
        // affordable, whatever the float division yields.
        most = std::max(most, to_int(static_cast<float>(funds().get_all_copper()) / unit_price));
    }
    if (is_rationed(offer)) {
        // With 7 sold, 3 are left even if the purse allows more.
        most = std::min(most, stones_a_month - stones_sold());
        if (most <= 0) return refuse("人造灵石已经没货了,下个月再来看看吧");
    }
    // Without `can_add` the count is held to the free spaces of the bag: 2 free spaces allow at
    // most 2 pieces.
    if (!offer.this_item->can_add) {
        const ref<bag> carried = game().player->this_bag;
        most = std::min(most, carried->space - carried->get_use_space());
        if (most <= 0) return refuse("行囊已满,装不下更多物品了");
    }
    return most;
}

void store::buy(const ref<good>& offer, action done) {
    if (!offer) return global_tips::tips("没有选择商品");
    const int most = largest_count(*offer);
    if (most == 0) return;
    // The lambda holds a ref to the visit, which keeps the store alive until the dialog is
    // answered.
    const auto purchase = [visit = self(), offer, done](int count) {
        // The price that was quoted holds, even if a month passes and changes prices or empties the purse.
        const money cost = visit->cost_of(*offer, count);
        game().remove_ac_point(store::purchase_ac_cost);
        if (visit->pay(cost)) visit->buy_item(*offer, count);
        done();
    };
    const auto quote = [visit = self(), offer](int count) { return "花费：" + visit->cost_text(*offer, count); };
    dialogs().select_num({"选择购买数量：", 1, most, purchase, quote, offer->this_item});
}

bool store::pay(const money& cost) const {
    if (mt() == money_type::ordinary) return game().player->change_money(-cost);
    // The keeper is tested by itself: without one funds() is 0, which would still cover a free
    // offer, and the next line needs the keeper.
    if (!keeper() || funds() < cost) return refuse("贡献不足");
    keeper()->member_gongxian[character::player_id] -= static_cast<int>(cost.get_all_copper());
    return true;
}

// `num` matters for plain items only; for the other types largest_count() has limited it to 1.
void store::buy_item(const good& offer, int num) const {
    const int id = to_int(offer.value0);
    switch (offer.type) {
        case good_type::map: return hand_out_map(id);
        case good_type::skill_system: return skill_system::add_skill_system(game().player, id);
        case good_type::skill: return game().player->add_skill_library(id);
        case good_type::fulu_book: return game().fulu_book.push_back(id);
        case good_type::zhizuo_book: return game().creat_item_book.push_back(material(offer.this_item));
        case good_type::danshu: return game().danshu.push_back(id);
        case good_type::none: break;
    }
    // A copy goes into the bag, so the offer keeps its own number and can be bought again.
    const ref<item> wares = clone(offer.this_item);
    wares->num = num;
    player_bag().add_item(wares);
    if (is_rationed(offer)) game().set_temp_value(story_key::stones_sold, static_cast<float>(stones_sold() + num));
}

}  // namespace qingya
