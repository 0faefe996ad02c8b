/*
 * Buys from and sells to the game's shops and checks prices, limits, deliveries and payments. A
 * purchase runs in two steps: buy opens a number picker whose maximum reflects what the player may
 * take, and the picked number then settles the deal. Tests therefore look at the maximum first and
 * can change the world before picking. Later tests go beyond single deals: one compares buying and
 * selling prices across shops, difficulties and price levels, and one plays random dealings while
 * keeping its own books of items and coins.
 */
#include "activities/store.hpp"

#include <set>

#include "activities/crafting_bench.hpp"
#include "activities/estate_care.hpp"
#include "activities/gifts.hpp"
#include "core/bag.hpp"
#include "core/character_tool.hpp"
#include "core/ids/combo.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/life_skill.hpp"
#include "core/ids/npc.hpp"
#include "core/life_skill.hpp"
#include "support/queue_test.hpp"
#include "world/home.hpp"
#include "world/organization.hpp"
#include "world/place_entity.hpp"

namespace qingya {
namespace {

constexpr int stone = lingbao_id::artificial_gold_stone;

class store_test : public queue_test {
protected:
    void SetUp() override {
        queue_test::SetUp();
        // A price level of 1 leaves listed prices as they are, so that with 1000 copper the
        // expected counts can be worked out by plain division.
        game().zhou_wujia.fill(1);
        carried = player->this_bag;
        carried->clear_all_items();
        player->this_money = money::from_copper(1000);
    }

    static ref<good> offer(item_type type, int id, int copper) {
        return make_ref<good>(item::get_item_by_id(type, id), money(0, 0, copper));
    }

    // The most that the picker allows; 0 when it does not open.
    int most_of(const ref<good>& wanted, shop where = shop::linglangpu) {
        // The picker of an earlier call is dropped first; otherwise a purchase that opens none
        // would be reported with the old maximum.
        screens.number_picker.reset();
        store::enter(where)->buy(wanted, [] {});
        return screens.number_picker ? screens.number_picker->max : 0;
    }

    ref<bag> carried;
};

TEST_F(store_test, discounts_and_the_price_level_multiply) {
    player->combos.push_back(combo_id::haggler);
    player->add_life_skill(life_skill_id::trade, 5);
    game().zhou_wujia.fill(1.5f);
    game().event_history.push_back(event_id::winery_farewell);

    // The level of 1.5 times 0.8, which the combo and the trade skill leave together, gives 1.2.
    // The farewell event takes the wine shop down by a further 0.7, to 0.84, and the team shop
    // ignores all of it.
    EXPECT_FLOAT_EQ(store::enter(shop::qibingge)->get_price_xishu(), 1.2f);
    EXPECT_FLOAT_EQ(store::enter(shop::tianwujiuzhuang)->get_price_xishu(), 0.84f);
    EXPECT_EQ(store::enter(shop::team)->get_price_xishu(), 1);
}

TEST_F(store_test, the_count_is_bounded_by_money_and_room) {
    carried->space = 2;
    // Money sets the first limit: 1000 / 300 allows 3. A free ware is limited to 1, and a price of
    // 1001 is out of reach. Weapons take one place each, so at 10 copper the two free places
    // decide and not the 100 that the purse would allow.
    EXPECT_EQ(most_of(offer(item_type::danyao, 0, 300)), 3);
    EXPECT_EQ(most_of(offer(item_type::danyao, 0, 0)), 1);
    EXPECT_EQ(most_of(offer(item_type::weapon, 0, 10)), 2);
    EXPECT_EQ(most_of(offer(item_type::danyao, 0, 1001)), 0);
    EXPECT_TRUE(screens.toasted("金钱不足"));

    // Two weapons fill both places, so the refusal now comes from the bag and not from the purse.
    carried->add_item(item_type::weapon, 0, 2);
    EXPECT_EQ(most_of(offer(item_type::weapon, 0, 10)), 0);
    EXPECT_TRUE(screens.toasted("行囊已满"));
}

TEST_F(store_test, maps_skills_methods_and_recipes_become_the_players) {
    const money price(0, 0, 10);
    const int points = game().now_ac_point;
    const ref<good> map = game().map_store.at(0);
    for (const ref<good>& knowledge :
         {map, good::skill_good(7, price), good::skill_system_good(1, price), good::fulu_book_good(1, 10),
          good::danshu_good(2, 10), good::zhizuo_book_good(item::get_item_by_id(item_type::weapon, 1), 10)}) {
        // Knowledge is sold one at a time even when the money would cover more. A failed check
        // stops the test here, before a picker that never opened is used.
        ASSERT_EQ(most_of(knowledge), 1);
        screens.pick_number(1);
    }
    EXPECT_TRUE(contains(game().place_entitys, static_cast<int>(map->value0)));
    EXPECT_TRUE(contains(player->skill_library, 7));
    EXPECT_NE(player->find_skill_system_by_id(1), nullptr);
    EXPECT_TRUE(contains(game().fulu_book, 1));
    EXPECT_TRUE(contains(game().danshu, 2));
    EXPECT_EQ(game().creat_item_book.back().type, item_type::weapon);
    // The six purchases take 30 action points between them.
    EXPECT_EQ(game().now_ac_point, points - 30);
}

TEST_F(store_test, artificial_stones_share_one_monthly_allowance) {
    // Seven gold stones leave 3 of an allowance of 10, and the fire stones draw on the same
    // remainder. After that the gold stones are sold out here as well.
    most_of(offer(item_type::lingbao, stone, 1));
    screens.pick_number(7);
    ASSERT_EQ(most_of(offer(item_type::lingbao, lingbao_id::artificial_fire_stone, 1)), 3);
    screens.pick_number(3);

    EXPECT_EQ(most_of(offer(item_type::lingbao, stone, 1)), 0);
    EXPECT_TRUE(screens.toasted("人造灵石已经没货了"));
    // The allowance does not apply in this other shop. Ten stones at 1 copper each have left 990,
    // so money is the limit again.
    EXPECT_EQ(most_of(offer(item_type::lingbao, stone, 1), shop::qibingge), 990);
}

TEST_F(store_test, nothing_is_delivered_when_the_payment_fails) {
    most_of(offer(item_type::lingbao, stone, 100));
    // The picker opened while 1000 copper was there, so its maximum is out of date by now. Two
    // stones cost 200 against 150 in the purse, and the payment has to be checked again when the
    // number is picked.
    player->this_money = money::from_copper(150);
    screens.pick_number(2);

    EXPECT_TRUE(carried->items.empty());
    EXPECT_EQ(copper(), 150);
}

TEST_F(store_test, a_faction_shop_takes_contribution_and_buys_nothing) {
    // With 25 contribution a price of 26 is refused, and at 10 apiece two stones can be had,
    // leaving 5. The 1000 copper are untouched throughout.
    player->change_organization(organization_type::danchen, 0, 25);
    EXPECT_EQ(most_of(good::danshu_good(2, 26), shop::organization), 0);
    ASSERT_EQ(most_of(offer(item_type::lingbao, stone, 10), shop::organization), 2);
    screens.pick_number(2);

    const ref<store> counter = store::enter(shop::organization);
    EXPECT_EQ(counter->gongxian_text(), "自身贡献:5");
    counter->sell(carried->get_item(item_type::lingbao, stone), [] {});
    EXPECT_TRUE(screens.toasted("此处商店不接受出售物品"));
    EXPECT_EQ(carried->get_item_num(item_type::lingbao, stone), 2);
    EXPECT_EQ(copper(), 1000);
}

TEST_F(store_test, a_sale_takes_from_the_picked_entry_and_not_from_its_twin) {
    carried->add_item(item_type::lingbao, stone, 5);
    // The copy has the same type, id and count and differs only in price. A sale that searched by
    // id could take from the first entry instead.
    const ref<item> first = carried->items.at(0), second = clone(first);
    second->price = money(0, 0, 100);
    carried->items.push_back(second);
    game().setting->hard = world_setting::game_hard::easy;

    store::enter(shop::map)->sell(second, [] {});
    screens.pick_number(5);

    EXPECT_EQ(carried->items, std::vector{first});
    EXPECT_EQ(first->num, 5);
    // Five pieces priced at 100 bring 200 copper on the easy setting, which is 40 each.
    EXPECT_EQ(copper(), 1200);
}

// Sect and faction shops charge contribution, which no sale brings back.
TEST_F(store_test, no_ware_sells_back_for_more_than_it_cost_the_best_of_hagglers) {
    player->combos.push_back(combo_id::haggler);
    // The level is one more than the number of level-up steps: a table of four entries would give
    // level 5.
    player->add_life_skill(life_skill_id::trade,
                           count_of(life_skill_data::get_by_id(life_skill_id::trade).level_up_exp) + 1);
    game().event_history.push_back(event_id::winery_farewell);
    // A wine costs the same at every rank but sells by its rank, so the shelf gets every draw that can come up.
    std::set<std::pair<int, int>> wines;
    // The set keeps each distinct pair once, however often the months repeat it, and the collected
    // pairs then become the shelf.
    for (int month = 0; month < 500; ++month) {
        game().update_wine_store();
        wines.insert(game().wine_store.begin(), game().wine_store.end());
    }
    game().wine_store.assign(wines.begin(), wines.end());

    // A copy of the ware is put into the emptied bag and valued there, so the shelf itself stays
    // unchanged. One piece is compared, proceeds against cost, both in copper.
    const auto expect_no_profit = [this](const store& counter, const good& ware) {
        carried->clear_all_items();
        carried->add_item(clone(ware.this_item));
        EXPECT_LE(store::proceeds_of(*carried->items.at(0), 1).get_all_copper(), counter.cost_of(ware).get_all_copper())
            << ware.this_item->name << " of rank " << static_cast<int>(ware.this_item->rank);
    };
    using enum world_setting::game_hard;
    for (const shop where :
         {shop::map, shop::lingjuan, shop::qibingge, shop::linglangpu, shop::wenyuanzhai, shop::tianwujiuzhuang}) {
        const ref<store> counter = store::enter(where);
        // An empty shelf would let the loops below pass without comparing anything.
        ASSERT_FALSE(counter->now_goods.empty()) << counter->store_name;
        for (const auto difficulty : {ordinary, easy, hard, hardest}) {
            game().setting->hard = difficulty;
            // Provinces differ in nothing but their index, which only the sword demon's war moves.
            for (const float index : {1.f, 1.2f}) {
                game().zhou_wujia.fill(index);
                for (const ref<good>& ware : counter->now_goods)
                    if (ware->type == good_type::none) expect_no_profit(*counter, *ware);
            }
        }
    }
}

TEST_F(store_test, random_dealings_neither_make_nor_lose_items_or_coins) {
    const ref<character> other = character_tool::find_character_by_id(npc_id::master_smith);
    other->heart_value[character::player_id] = character::max_affinity;
    other->this_nature.clear();
    // The books below take every picked number as bought and paid for, so the purse has to be
    // large enough for the whole run.
    player->this_money = money(100000, 0, 0);
    const ref<store> counter = store::enter(shop::qibingge);
    const std::vector wares = {offer(item_type::lingbao, stone, 70), offer(item_type::danyao, 1, 33),
                               offer(item_type::weapon, 0, 500), offer(item_type::wupin, wupin_id::wood, 9)};
    const ref<bag> stored = game().player_home->this_bag;
    // With just three places the chest can fill up, which brings deposits into a full chest into
    // play.
    stored->space = 3;
    crafting_bench workshop;
    workshop.start({{bullet_id::wooden_arrow, item_type::bullet, 1, item_rank::white}});
    int crafts = 0, withdrawals = 0;
    // The player's bag, the chest, the smith's bag and the bag of the current place are counted
    // together. Gifts, requests, storage and discarding only move pieces among these four, so the
    // sum changes through buying, selling and crafting alone.
    const auto pieces_in_the_world = [&] {
        int pieces = 0;
        for (const ref<bag>& each : {carried, stored, other->this_bag, game().now_stay_place()->this_bag})
            for (const ref<item>& entry : each->items) pieces += entry->num;
        return pieces;
    };
    // At most 4 pieces are picked, to keep stacks from vanishing too fast. The result is 0 when no
    // picker is open, so a deed that was turned down leaves the books as they are.
    const auto pick_some = [&] {
        if (!screens.number_picker) return 0;
        const int count = rng::between(1, std::min(screens.number_picker->max, 4));
        screens.pick_number(count);
        return count;
    };

    int pieces = pieces_in_the_world();
    std::int64_t coins = copper();
    for (int step = 0; step < 2000; ++step) {
        // Points and the gift flag are set afresh at each step, so that a deed does not depend on
        // what earlier ones used up.
        game().now_ac_point = 100;
        other->give_gift_cd = true;
        // An empty bag forces a purchase, because the other deeds start from an entry that is
        // picked out of it.
        const int deed = carried->get_list().empty() ? 0 : rng::range(0, 8);
        const ref<item> entry = deed == 0 ? nullptr : rng::pick(carried->get_list());
        if (deed == 0) {
            const ref<good> ware = rng::pick(wares);
            counter->buy(ware, [] {});
            const int count = pick_some();
            pieces += count;
            // No discount applies here and the price level is 1, so the listed price is what is
            // paid: two stones at 70 cost 140.
            coins -= count * ware->price.get_all_copper();
        } else if (deed == 1 && entry->can_discard) {
            counter->sell(entry, [] {});
            // A single piece is sold without asking for a number. No picker opens then and
            // pick_some returns 0, so at least 1 is booked.
            const int count = std::max(pick_some(), 1);
            pieces -= count;
            // The quarter is taken per piece and rounded down before it is multiplied: at a price
            // of 33, three pieces bring 3 * 8 = 24 copper.
            coins += count * (entry->price.get_all_copper() / 4);
        } else if (deed == 2) {
            inventory::discard(carried, entry, [] {});
            screens.confirm();
            pick_some();
        } else if (deed == 3 && entry->income != item_income::bad) {
            gifts::offer_gift(other);
            screens.pick_item(entry);
        } else if (deed == 4 && !other->this_bag->get_list_no_equip().empty()) {
            gifts::ask_for_item(other);
            screens.pick_item(rng::pick(screens.item_picker->items));
            pick_some();
        } else if (deed == 5) {
            // This has to be asked before crafting, which uses the wood up.
            const bool has_wood = carried->contains_item(item_type::wupin, wupin_id::wood, 5);
            workshop.select_creat_item(workshop.creat_list.at(0));
            workshop.creat_item();
            crafts += has_wood;
            // Ten arrows come out for five pieces of wood, so a successful craft adds 5 to the
            // sum.
            if (has_wood) pieces += 10 - 5;
        } else if (deed == 6) {
            estate_care::put_into_home_chest(entry, [] {});
            pick_some();
        } else if (deed == 7 && !stored->get_list().empty()) {
            // The count goes up in the callback and so records withdrawals that really finished,
            // not mere attempts.
            estate_care::take_from_home_chest(rng::pick(stored->get_list()), [&] { ++withdrawals; });
            pick_some();
        }
        // Checking after every step, with step and deed in the message, ties a difference to the
        // deed that caused it.
        ASSERT_EQ(pieces_in_the_world(), pieces) << "step " << step << ", deed " << deed;
        ASSERT_EQ(copper(), coins) << "step " << step << ", deed " << deed;
    }
    // Without these two checks a run in which no craft or withdrawal ever succeeded would pass as
    // well.
    EXPECT_GT(crafts, 0);
    EXPECT_GT(withdrawals, 0);
}

}  // namespace
}  // namespace qingya
