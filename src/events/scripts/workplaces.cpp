// The quarry, the lumber yard and the iron works, where building materials are bought or earned.
#include <algorithm>
#include <limits>
#include <map>

#include "events/scripts/script_tools.hpp"

namespace qingya {
namespace {

constexpr int points_per_month = 240;

// What one city's workplace sells and pays: the same goods are bought for money in one event and
// earned as wages in the other.
struct workplace {
    const char* greeting;
    int goods;
    int monthly_wage;  // in goods
    element knack;     // the main element that makes the work lighter
    const char* knack_text;
};

const workplace& local_workplace() {
    constexpr const char* strong_back = "你因为身强力壮使得你干活的效率增加了[减少20%行动力消耗]";
    static const std::map<int, workplace> by_place = {
        {place_id::hanming_city,
         {"你来到寒明城最大的采石场,你想要干什么呢？", wupin_id::stone, 65, element::strength, strong_back}},
        {place_id::lingan_city,
         {"你来到灵安城最大的伐木场,你想要干什么呢？", wupin_id::wood, 100, element::strength, strong_back}},
        {place_id::qingxiang_city,
         {"你来到青相城最大的炼铁厂,你想要干什么呢？", wupin_id::metal, 40, element::fire,
          "因为自身对火炁的熟练控制使得你干活的效率增加了[减少20%行动力消耗]"}},
    };
    // Throws std::out_of_range in a place without a row, so the workplace events must occur only
    // in these three cities. The map is static, which keeps the returned reference valid.
    return by_place.at(game().now_place);
}

void buy_goods(const ref<item>& goods) {
    const std::int64_t price = goods->price.get_all_copper();
    // Whole pieces only: 250 copper at a price of 30 buys 8. The price is the divisor, so goods
    // sold here need a price above zero.
    const std::int64_t affordable = game().player->this_money.get_all_copper() / price;
    if (affordable < 1) return global_tips::tips("金钱不足");
    const auto buy = [id = goods->id, price](int count) {
        // The payment is tried when the amount is confirmed, and the goods are handed over only if
        // it succeeds. The price is 64-bit, so the product is computed in 64 bits as well.
        if (!game().player->change_money(-money::from_copper(price * count))) return;
        give_item(item_type::wupin, id, count);
        global_tips::tips("购买成功");
    };
    dialogs().select_num({
        .title = "购买" + goods->_name(),
        .min = 1,
        .max = static_cast<int>(std::min<std::int64_t>(affordable, std::numeric_limits<int>::max())),
        .picked = buy,
        .effect_text = [price](int count) { return "花费" + money::from_copper(price * count).get_string(); },
        .shown_item = goods,
    });
}

void visit_workplace(event_entity& window) {
    const auto goods = item::get_item_by_id(item_type::wupin, local_workplace().goods);
    window.this_event.info = local_workplace().greeting;
    window.add_new_select_click("购买" + goods->_name(), [goods] { buy_goods(goods); });
}

void work_for(int months) {
    const workplace& here = local_workplace();
    const bool has_knack = game().player->main_element() == here.knack;
    const int wage = here.monthly_wage * months;
    global_tips::tips(text::format("经过你的辛勤努力成功获得了{0}{1}{2}", wage,
                                   give_item(item_type::wupin, here.goods, wage),
                                   has_knack ? text::format("({0})", here.knack_text) : ""));
    const int points = months * points_per_month;
    // Multiplies before dividing to stay exact in integers. Three months cost 720 points, or 576
    // with the knack; the wage is the same in both cases, 195 stone in Hanming.
    game().remove_ac_point(has_knack ? points * 4 / 5 : points);
}

void offer_work(event_entity& window) {
    static const std::vector<std::pair<std::string, int>> terms = {
        {"一月", 1}, {"两月", 2}, {"三月", 3}, {"半年", 6}, {"一年", 12}};
    const std::string goods = item_name(item_type::wupin, local_workplace().goods);
    window.this_event.info = "你看到门口的告示榜上有工头写的工钱用" + goods + "结付：" +
                             text::format("一个月{0}{1}", local_workplace().monthly_wage, goods) +
                             ",你想要工作多久呢？";
    for (const auto& term : terms)
        window.add_new_select_click(term.first, [months = term.second] { work_for(months); });
}

const script_table workplaces = {
    {event_id::workplace, before_own_choices<visit_workplace>},
    {event_id::paid_labour, before_own_choices<offer_work>},
};

}  // namespace
}  // namespace qingya
