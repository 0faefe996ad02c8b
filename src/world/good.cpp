/*
 * Builds the offers of a shop, each with its price and the text that describes it. An offer for an
 * item holds the item itself and keeps the type `none`. The other factories go through make_offer,
 * which stores an id in value0; the type then decides which table that id belongs to.
 */
#include "world/good.hpp"

#include "combat/skill.hpp"
#include "combat/skill_system.hpp"
#include "core/item.hpp"
#include "world/map_info.hpp"
#include "world/map_tool.hpp"

namespace qingya {
namespace {

ref<good> make_offer(good_type type, int id, money price, std::string info) {
    const auto offer = make_ref<good>();
    offer->type = type;
    // The id is kept in a float, which holds whole numbers exactly up to 16,777,216.
    offer->value0 = id;
    offer->price = price;
    offer->info = std::move(info);
    return offer;
}

}  // namespace

// `i` must not be null here: its price is read before the other constructor gets to test it.
good::good(ref<item> i) : good(i, i->price) {}

// A null item is accepted and leaves the text empty.
good::good(ref<item> i, money m) : this_item(i), price(m) {
    if (i) info = i->get_use_info(nullptr) + "\n" + i->info;
}

ref<good> good::ordonary_good(ref<item> i, money m) { return make_ref<good>(i, m); }

ref<good> good::map_good(int map_id, money m, int zhou) {
    const auto offer = make_offer(good_type::map, map_id, m,
                                  "一张用灵力作画记录去往" + map_info::get(map_id).color_name() + "(" +
                                      map_tool::get_zhou_name(static_cast<map_type>(zhou)) + ")的地图。");
    // The region goes along in value1, as value0 already holds the map's id.
    offer->value1 = zhou;
    return offer;
}

ref<good> good::skill_system_good(int skill_system_id, money m) {
    return make_offer(good_type::skill_system, skill_system_id, m,
                      "购买后习得心法《" + skill_system::get_skill_system_by_id(skill_system_id)->name + "》");
}

ref<good> good::skill_good(int skill_id, money m) {
    return make_offer(good_type::skill, skill_id, m,
                      "购买后习得功法《" + skill::get_skill_by_id(skill_id)->name + "》");
}

ref<good> good::fulu_book_good(int id, int p) {
    // `p` is in copper, the last of the three parts of money.
    return make_offer(good_type::fulu_book, id, money(0, 0, p), "购买后可以制作" + item_name(item_type::fulu, id));
}

ref<good> good::zhizuo_book_good(ref<item> target, int p) {
    // The recipe is known by its target item, not by an id, so value0 stays 0 and this_item
    // carries the target.
    const auto offer = make_offer(good_type::zhizuo_book, 0, money(0, 0, p), "购买后可以制作" + target->_name());
    offer->this_item = target;
    return offer;
}

ref<good> good::danshu_good(int id, int p) {
    return make_offer(good_type::danshu, id, money(0, 0, p), "购买后获得" + item_name(item_type::danyao, id) + "丹方");
}

}  // namespace qingya
