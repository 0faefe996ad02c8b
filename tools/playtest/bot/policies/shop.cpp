// What to sell and to buy in a shop.
#include <cmath>
#include <limits>

#include "activities/breakthrough.hpp"
#include "activities/store.hpp"
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/item.hpp"
#include "platform/text.hpp"
#include "playtest/bot/policies/policy.hpp"
#include "playtest/bot/senses.hpp"
#include "screens/panels/store_plane.hpp"
#include "world/data_manager.hpp"
#include "world/good.hpp"

namespace qingya::playtest {
namespace {

// Limits on the rounds of one visit; a purchase round counts even if nothing was chosen.
constexpr int most_sales = 15;
constexpr int most_purchases = 4;

// The type is tested first, so the item is looked at only for plain goods.
bool is_herb(const good& offer) { return offer.type == good_type::none && offer.this_item->type == item_type::lingbao; }

// Whether the player has the map, method, skill or recipe already.
bool is_owned(const good& offer) {
    // For the goods that teach something, this is the id of what they teach; a zhizuo_book is
    // compared by its material instead.
    const int id = static_cast<int>(offer.value0);
    switch (offer.type) {
        case good_type::map: return contains(game().place_entitys, id);
        case good_type::skill_system: return game().player->find_skill_system_by_id(id) != nullptr;
        case good_type::skill: return contains(game().player->skill_library, id);
        case good_type::fulu_book: return contains(game().fulu_book, id);
        case good_type::zhizuo_book:
            return material::find(game().creat_item_book, material(offer.this_item)) != nullptr;
        case good_type::danshu: return contains(game().danshu, id);
        case good_type::none: break;
    }
    return false;
}

// The best herbs, unread books and a first bag are kept, and story goods for as long as there is room.
std::vector<ref<item>> dispensable(const bot& b) {
    std::vector<ref<item>> kept;
    int herb_count = 0;
    for (const ref<item>& herb : senses::herbs())
        if (std::exchange(herb_count, herb_count + herb->num) < breakthrough::formation_size) kept.push_back(herb);
    append(kept, game().player->this_bag->get_no_read_book());
    return filter(game().player->this_bag->get_list_no_equip(), [&](const ref<item>& entry) {
        // A chest in the bag is kept while the player wears none.
        if (entry->type == item_type::chest && !game().player->chest) return false;
        return entry->can_discard && (entry->type != item_type::wupin || senses::free_bag_space() < 2) &&
               !contains(kept, entry) && !b.purpose.keeps(*entry);
    });
}

bool sell(bot& b, const item& entry) {
    // Shows all kinds of items first, then picks this one. False as soon as one of the three
    // cannot be tapped, which ends the selling in sell_surplus.
    if (!b.tap(b.look().find_starting("所有")) || !b.tap(entry._name()) || !b.tap("出售")) return false;
    // Asks for more than any stack holds, which the picker cuts down to the whole stack.
    answer_number(b, std::numeric_limits<int>::max());
    answer_prompts(b);
    b.tap("收起");
    return true;
}

void sell_surplus(bot& b) {
    // The mark grows fourfold with each rank: 100 copper at rank 1, 1600 at rank 3.
    const auto is_poor = [] { return senses::copper() < 100 * std::pow(4, game().player->max_rank() - 1); };
    // A quarter of the bag, but at least 3 places: 5 of 20, and 3 of 8.
    const int wanted_room = std::max(3, game().player->this_bag->space / 4);
    for (int left = most_sales; left > 0 && (senses::free_bag_space() < wanted_room || is_poor()); --left) {
        // Listed anew for each sale, since the last one changed the bag and with it what may go.
        const std::vector<ref<item>> surplus = dispensable(b);
        if (surplus.empty() || !sell(b, *b.luck.pick(surplus))) return;
    }
}

// The share of its money that the bot would spend on one of these.
double budget_share(bot& b, const good& offer) {
    // The order of the tests matters: what is owned is ruled out first, and from the map and the
    // teaching goods on, only plain items remain.
    if (is_owned(offer)) return 0;
    if (offer.type == good_type::map) return 1;
    if (offer.type != good_type::none) return offer.type == good_type::skill ? 0.6 : 0.3;

    const character& me = *game().player;
    const item& ware = *offer.this_item;
    // Stands before the test for what is in the bag, because more of a herb already held is still
    // useful. The share lets a whole formation at this price fit into the funds.
    if (is_herb(offer) && senses::lacks_formation() && senses::power_share() > 0.6 && senses::free_bag_space() > 0)
        return 1.0 / breakthrough::formation_size;
    if (me.this_bag->contains_item(ware.type, ware.id)) return 0;
    // A dearer chest is worth all the money, even with a full bag, as the test for space comes
    // after it.
    if (ware.type == item_type::chest) return !me.chest || me.chest->price < ware.price ? 1 : 0;
    if (senses::free_bag_space() < 2) return 0;
    if ((ware.type == item_type::weapon && !me.weapon) || (ware.type == item_type::zhuangbei && !me.zhuangbei))
        return 0.6;
    if (ware.type == item_type::book) return contains(me.read_books, ware.id) ? 0 : 0.4;
    return b.on_whim() ? 0.3 : 0;
}

// Null when nothing is worth its price.
ref<good> choose_offer(bot& b, const store& shop) {
    // One weight for each offer, 0 for the unwanted, so that the index drawn also fits the shelf.
    std::vector<double> weights;
    for (const ref<good>& offer : shop.now_goods) {
        const double share = budget_share(b, *offer);
        const bool is_affordable = shop.cost_of(*offer).get_all_copper() <= share * shop.funds().get_all_copper();
        // Missing herbs go far ahead: after three purchases in a first life one still weighs 10000
        // / 16 = 625, against 0.36 for a fresh weapon.
        const double urgency = is_herb(*offer) && senses::lacks_formation() ? 1e4 : share * share;
        weights.push_back(share > 0 && is_affordable ? urgency * b.memory.of("wares", store::name_of(*offer)) : 0);
    }
    const int index = b.luck.weighted(weights);
    return index < 0 ? nullptr : shop.now_goods[index];
}

}  // namespace

// The shelf shows a name with a line break before its bracket, so "X(Y)" is looked for as
// "X\n(Y)".
void buy(bot& b, const std::string& ware, int count) {
    // Noted before the attempt, so a ware that cannot be bought loses its appeal as well.
    b.memory.note("wares", ware);
    // The shelves are drawn before the bag, which may hold the same thing.
    if (!b.tap(b.look().find_first(text::replace_all(ware, "(", "\n("))) || !b.tap("购买")) return;
    answer_number(b, count);
    answer_prompts(b);
    b.tap("收起");
}

// Works through one list made at the start, without the limits on room, money and number that
// sell_surplus has.
void sell_all_surplus(bot& b) {
    for (const ref<item>& entry : dispensable(b)) sell(b, *entry);
}

void go_shopping(bot& b) {
    // Throws std::bad_cast if another kind of panel is in front.
    const ref<store> shop = dynamic_cast<const store_plane&>(*b.look().front).visited();
    // Selling comes first, as it brings the money and the room that the purchases are measured
    // against.
    sell_surplus(b);
    for (int left = most_purchases; left > 0 && b.is_at("store_plane"); --left)
        if (const ref<good> offer = choose_offer(b, *shop))
            buy(b, store::name_of(*offer), is_herb(*offer) ? breakthrough::formation_size : 1);
}

}  // namespace qingya::playtest
