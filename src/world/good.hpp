#pragma once

#include "core/fwd.hpp"
#include "core/money.hpp"
#include "platform/record.hpp"
#include "platform/ref.hpp"

#include <string>

namespace qingya {

enum class good_type { none, map, skill_system, skill, fulu_book, zhizuo_book, danshu };

// What a shop is paid in: money, or contribution to a faction or sect.
enum class money_type { ordinary, gongxian };

// An offer in a shop. Buying never uses it up.
struct good {
    ref<item> this_item;  // the item sold, or the one that a crafting recipe makes
    money price;          // of one unit, before the shop's factor
    good_type type = good_type::none;
    std::string info;
    float value0 = 0;  // id of the map, method, skill, talisman or pill
    float value1 = 0;  // region of a map

    QINGYA_FIELDS(good, this_item, price, type, info, value0, value1)

    good() = default;
    explicit good(ref<item> i);
    good(ref<item> i, money m);

    static ref<good> ordonary_good(ref<item> i, money m);
    static ref<good> map_good(int map_id, money m, int zhou);
    static ref<good> skill_system_good(int skill_system_id, money m);
    static ref<good> skill_good(int skill_id, money m);
    static ref<good> fulu_book_good(int id, int p);
    static ref<good> zhizuo_book_good(ref<item> target, int p);
    static ref<good> danshu_good(int id, int p);
};

}  // namespace qingya
