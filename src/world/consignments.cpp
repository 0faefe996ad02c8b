/*
 * Settles every lot the player has consigned: a lot comes back unsold, or a single random draw
 * picks both the money paid and the sentence that the player reads about it.
 */
#include "world/consignments.hpp"

#include <utility>

#include "core/bag.hpp"
#include "core/character.hpp"
#include "platform/random.hpp"
#include "world/data_manager.hpp"

namespace qingya {
namespace {

constexpr float unsold_chance = 0.15f;
constexpr float sellers_share = 0.85f;

struct sale {
    float draw_below;
    float price_factor;
    const char* story;
};

// Bounds ascend and are tested in order, so a row's chance is its gap to the row before: 0.1, 0.2,
// 0.4, 0.2. A draw of 0.9 or more matches no row and means a lost lot.
constexpr std::array<sale, 4> sales{{
    {0.1f, 1.35f, "在拍卖会上很抢手,价格立马就被抬高了不少[拍卖行收取15%手续费](获得"},
    {0.3f, 1.2f, "在拍卖场上小受欢迎[拍卖行收取15%手续费](获得"},
    {0.7f, 1.1f, "的拍卖结果还中规中矩[拍卖行收取15%手续费](获得"},
    {0.9f, 0.8f, "在拍卖的时候由于底价设置得有点高没有人买,后来调得过低又直接出手了[拍卖行收取15%手续费](获得"},
}};

std::pair<money, const char*> draw_proceeds(const money& price) {
    const float draw = rng::value();
    for (const sale& s : sales) {
        // A draw of 0.25 skips the first row and takes the second: a price of 100 becomes 100 *
        // 1.2 * 0.85 = 102.
        if (draw < s.draw_below) return {price * s.price_factor * sellers_share, s.story};
    }
    return {price, "在存放的时候被拍卖行不慎丢失了,拍卖行按照市价赔偿给了你一笔钱(获得"};
}

void settle(character& seller, const ref<item>& lot) {
    if (rng::chance(unsold_chance)) {
        seller.tell("你的" + lot->_name() + "流拍了,拍卖行将其退了回来");
        seller.this_bag->add_item(lot);
        return;
    }
    auto [proceeds, story] = draw_proceeds(lot->price);
    seller.change_money(proceeds);
    seller.tell("你的" + lot->_name() + story + proceeds.get_string() + ")");
}

}  // namespace

void settle_consignments() {
    // The list is emptied before the first lot is settled, so no lot can be settled twice.
    for (const auto& lot : std::exchange(game().jipai, {})) settle(*game().player, lot);
}

}  // namespace qingya
