/*
 * Checks how a bag stacks its entries, pays from them, hands them on and spills what it cannot
 * hold. The tests work on the real bag of the player, emptied and narrowed to a few entries, and
 * on that of the place where he stays, which catches what falls out. They keep references to
 * single entries, because it often matters which entry was touched and not just how many items are
 * left. Worn things lie in the same bag, so taking an entry out also has to take it off its
 * wearer.
 */
#include "core/bag.hpp"

#include "core/ids/items.hpp"
#include "core/ids/task.hpp"
#include "support/game_test.hpp"
#include "support/people.hpp"
#include "world/place_entity.hpp"
#include "world/task.hpp"
#include "world/task_manager.hpp"

namespace qingya {
namespace {

using testing::ElementsAre;

class bag_test : public game_test {
protected:
    void SetUp() override {
        // The base creates the player and the place whose bags are picked up next.
        game_test::SetUp();
        mine = player->this_bag;
        ground = game().now_stay_place()->this_bag;
        mine->clear_all_items();
        mine->space = 4;
    }

    // Returns the last entry, which is the added one just when a new entry was made. When the
    // items join an earlier stack, the result is some other entry.
    ref<item> add(item_type type, int id, int num = 1, item_rank rank = item_rank::none) {
        mine->add_item(type, id, num, rank);
        return mine->items.back();
    }

    ref<item> add_grass(int num, item_rank rank) {
        return add(item_type::lingbao, lingbao_id::spirit_grass, num, rank);
    }

    ref<bag> mine;
    ref<bag> ground;
};

TEST_F(bag_test, stacks_by_rank_and_prices_each_rank_fourfold) {
    const ref<item> white = add_grass(3, item_rank::white);
    add_grass(3, item_rank::white);
    const ref<item> blue = add_grass(1, item_rank::blue);
    add(item_type::weapon, weapon_id::iron_sword, 2);

    // The two lots of white grass share one entry of 6. The blue grass takes a second and the
    // swords, which do not stack, two more, which makes 4.
    EXPECT_EQ(white->num, 6);
    // Blue lies two ranks above white, and 4 times 4 is 16.
    EXPECT_EQ(blue->price.get_all_copper(), 16 * white->price.get_all_copper());
    EXPECT_EQ(mine->get_use_space(), 4);
    // The two swords lie in separate entries, and neither holds two.
    EXPECT_FALSE(mine->contains_item(item_type::weapon, weapon_id::iron_sword, 2));
}

TEST_F(bag_test, spent_entries_absorb_neither_costs_nor_gains) {
    const ref<item> spent = add_grass(1, item_rank::white);
    const ref<item> few = add_grass(1, item_rank::green);
    const ref<item> plenty = add_grass(5, item_rank::blue);
    mine->lower_entry(spent);

    // The whole cost falls on the entry of 5, which can bear it alone, and leaves 2. The single
    // green one stays untouched.
    mine->remove_item(item_type::lingbao, lingbao_id::spirit_grass, 3);
    EXPECT_EQ(plenty->num, 2);
    EXPECT_EQ(mine->get_item(item_type::lingbao, lingbao_id::spirit_grass), few);

    // Now no entry holds 3, so the cost is gathered from both: 1 and 2.
    mine->remove_item(item_type::lingbao, lingbao_id::spirit_grass, 3);
    EXPECT_EQ(mine->get_use_space(), 0);

    // The new grass has the rank of the spent entry and must still count in full.
    add_grass(2, item_rank::white);
    EXPECT_EQ(mine->get_item_num(item_type::lingbao, lingbao_id::spirit_grass), 2);
}

TEST_F(bag_test, overflow_drops_only_what_it_must_and_nothing_equipped) {
    add(item_type::chest, chest_id::sword_case)->use_item(player);
    // Set again once the chest is in use, so that the counts below start from four.
    mine->space = 4;
    const ref<item> older = add_grass(1, item_rank::white);
    const ref<item> newer = add_grass(1, item_rank::green);
    const ref<item> worn = add(item_type::zhuangbei, zhuangbei_id::lucky_charm);
    worn->use_item(player);
    const ref<item> sword = add(item_type::weapon, weapon_id::iron_sword);
    EXPECT_TRUE(ground->items.empty());

    // Five entries lay in a space of four without spilling, so not each of them takes up room.
    // With three, exactly one has to go.
    mine->space = 3;
    mine->process_bag_space();
    // The charm came into the bag after the dropped grass and stays because it is worn. The others
    // keep their order.
    EXPECT_THAT(mine->items, ElementsAre(player->chest, older, worn, sword));
    EXPECT_THAT(ground->items, ElementsAre(newer));
    EXPECT_TRUE(screens.logged("部分物品掉了出来"));
}

TEST_F(bag_test, what_falls_out_of_another_characters_bag_lands_where_that_character_stays) {
    const ref<character> far_away = add_plain_npc();
    // Which place it is does not matter, as long as it is not the player's.
    for (const auto& [id, place] : game().place_entitys) {
        if (id != player->place) far_away->place = id;
    }
    const ref<bag> their_ground = game().place_entitys.at(far_away->place)->this_bag;
    far_away->this_bag->space = 1;
    // Two swords need two entries, and there is room for one.
    far_away->this_bag->add_item(item_type::weapon, weapon_id::iron_sword, 2);

    EXPECT_EQ(far_away->this_bag->items.size(), 1u);
    EXPECT_EQ(their_ground->items.size(), 1u);
    EXPECT_TRUE(ground->items.empty());
    // The player is not told of a loss that is not his.
    EXPECT_FALSE(screens.logged("部分物品掉了出来"));
}

TEST_F(bag_test, the_ground_takes_any_number_of_entries) {
    ground->add_item(item_type::weapon, weapon_id::iron_sword, 9);
    EXPECT_EQ(ground->get_use_space(), 9);
}

TEST_F(bag_test, whatever_leaves_is_unequipped) {
    // Each way takes the entry to be removed; clearing ignores it and empties the bag at once.
    const std::vector<std::function<void(ref<item>)>> ways_out = {
        [&](ref<item> i) { mine->remove_item(material(i)); },
        [&](ref<item> i) { mine->give_from_entry(i, 1, ground); },
        [&](ref<item> i) { mine->move_entry(i, ground); },
        [&](ref<item>) { mine->clear_all_items(); },
    };
    const float luck = player->lucky;
    for (const auto& leave : ways_out) {
        add(item_type::zhuangbei, zhuangbei_id::lucky_charm)->use_item(player);
        add(item_type::mounts, 0)->use_item(player);
        ASSERT_EQ(player->lucky, luck + 5);
        leave(player->zhuangbei);
        // Clearing has already taken the mount along with the charm, so there may be nothing left
        // to remove.
        if (player->mounts) leave(player->mounts);
        EXPECT_FALSE(player->zhuangbei || player->mounts);
        EXPECT_EQ(player->lucky, luck);
    }
    // Giving and moving each lay a charm and a mount on the ground, which makes four; the other
    // two ways leave nothing behind.
    EXPECT_EQ(ground->get_use_space(), 4);
}

TEST_F(bag_test, giving_takes_from_the_picked_entry_and_no_more_than_it_holds) {
    // The purses share type and id but differ in value, so they must stay separate entries.
    for (const float copper : {10.f, 500.f})
        mine->add_item(item_type::wupin, wupin_id::purse, 1, item_rank::none, item_datas{{"use_value", copper}});

    // Asks for 3 from an entry that holds 1. The shortfall must not be made up from the other
    // purse.
    mine->give_from_entry(mine->items.back(), 3, ground);

    ASSERT_EQ(ground->items.size(), 1u);
    EXPECT_EQ(ground->items.front()->use_value(), 500);
    EXPECT_EQ(mine->get_item(item_type::wupin, wupin_id::purse)->use_value(), 10);
}

TEST_F(bag_test, a_herb_order_counts_only_what_stays_in_the_bag) {
    const ref<task> offer = task::get_task_by_id(task_id::sect_gather_herbs);
    offer->extra_value = {{"id", lingbao_id::spirit_grass}, {"rank", 2}};
    // Set above the 3 herbs that will count, so the order does not fill up on the way.
    offer->max_process = 5;
    game().tam->add_task(offer);
    const ref<task> order = game().tam->find_now_task(offer->id);

    // Without space the two herbs fall out again at once, and the order must not count them.
    mine->space = 0;
    mine->add_item(item_type::lingbao, lingbao_id::spirit_grass, 2, item_rank::green);
    EXPECT_EQ(order->process, 0);

    mine->space = 4;
    add_grass(3, item_rank::green);
    // The order asks for rank 2, which the white grass does not reach, so the count stays at 3.
    add_grass(1, item_rank::white);
    EXPECT_EQ(order->process, 3);
}

}  // namespace
}  // namespace qingya
