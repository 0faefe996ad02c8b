/*
 * Crafts items and talismans at their benches and checks which bag entries are used up, what comes
 * out and how many action points it takes. Materials are placed in the bag as separate entries,
 * since the benches work on particular entries and not on totals. A recipe or talisman has to be
 * started and its materials chosen before the making call, which reports failure when they do not
 * suffice. Both benches share the player's bag, emptied and given ample room for each test.
 */
#include <set>

#include "activities/crafting_bench.hpp"
#include "activities/talisman_bench.hpp"
#include "core/bag.hpp"
#include "core/ids/items.hpp"
#include "support/queue_test.hpp"

namespace qingya {
namespace {

using namespace ::testing;

class making_test : public queue_test {
protected:
    void SetUp() override {
        queue_test::SetUp();
        carried = player->this_bag;
        carried->clear_all_items();
        carried->space = 100;
        game().now_ac_point = 10000;
    }

    // An entry of its own, even beside its like.
    ref<item> stack(item_type type, int id, int num, item_rank rank = item_rank::white) {
        const ref<item> entry = item::get_item_by_id(type, id);
        entry->num = num;
        entry->rank = rank;
        carried->add_item_no_process(entry);
        return entry;
    }

    void choose(item_type type, int id) {
        // The bench is started with this one recipe, so the entry at index 0 is the one asked for.
        // Its rank is left open with none.
        crafting.start({{id, type, 1, item_rank::none}});
        crafting.select_creat_item(crafting.creat_list.at(0));
    }

    void lay_out_summer_talisman(const ref<item>& herb) {
        stack(item_type::wupin, wupin_id::talisman_paper, 1, item_rank::purple);
        stack(item_type::wupin, wupin_id::talisman_sand, 5);
        talismans.start(fulu_id::summer);
        // The same entry goes into all eight positions, so it is drawn on eight times over. Paper
        // and sand are added anew at each call.
        for (int position = 0; position < 8; ++position) talismans.put_fulu_material(position, herb);
    }

    ref<bag> carried;
    crafting_bench crafting;
    talisman_bench talismans;
};

TEST_F(making_test, a_fixed_ingredient_comes_whole_from_the_one_entry_that_holds_enough) {
    // The recipe needs 5 wood. Together the entries hold 7, but neither 3 nor 4 is enough alone,
    // so crafting must fail without costing points. Once the second holds 5 it is used up whole
    // and the first keeps its 3.
    const ref<item> few = stack(item_type::wupin, wupin_id::wood, 3), more = stack(item_type::wupin, wupin_id::wood, 4);
    choose(item_type::bullet, bullet_id::wooden_arrow);
    EXPECT_EQ(crafting.rows().at(0).count, "<color=#ED9FB5>3</color>/5");
    EXPECT_EQ(crafting.creat_item(), nullptr);
    EXPECT_EQ(game().now_ac_point, 10000);

    more->num = 5;
    EXPECT_EQ(crafting.creat_item()->num, 10);
    EXPECT_EQ(std::pair(few->num, more->num), std::pair(3, 0));
    EXPECT_EQ(game().now_ac_point, 10000 - 20);
    EXPECT_THAT(crafting.rows(), IsEmpty());
}

TEST_F(making_test, a_stack_picked_for_two_positions_must_cover_both) {
    choose(item_type::zhuangbei, zhuangbei_id::tree_sprite_ring);
    // Both positions now ask for the same material, which lets one entry be picked twice. Three
    // pieces would satisfy each position taken by itself, but the two together use four.
    crafting.select_item->materials.at(0) = crafting.select_item->materials.at(1);
    const ref<item> wood = stack(item_type::lingbao, lingbao_id::hard_wood, 3);
    crafting.select_material = {wood, wood};
    EXPECT_EQ(crafting.creat_item(), nullptr);
    EXPECT_TRUE(screens.toasted("材料不足"));
    wood->num = 4;
    EXPECT_NE(crafting.creat_item(), nullptr);
    EXPECT_EQ(wood->num, 0);
}

TEST_F(making_test, a_talisman_takes_all_points_of_its_herbs_and_no_higher_rank_than_its_maker) {
    player->change_power_rank(pr_type::yaocang, 4);
    const ref<item> herb = stack(item_type::lingbao, lingbao_id::fire_spirit_stone, 8, item_rank::orange);
    herb->set_data("element1", item::element_entry(element::wood, 2));
    stack(item_type::lingbao, lingbao_id::spring_pearl, 1);
    lay_out_summer_talisman(herb);
    talismans.select_fulu_material(0);
    // The eight stones are already laid out, and the pearl in the bag is not offered for this
    // position.
    EXPECT_THAT(screens.item_picker->items, IsEmpty());

    ASSERT_TRUE(talismans.lianzhi_fulu());
    // The paper is purple and the herbs are orange, yet the talisman comes out pink, held down by
    // the maker's own rank.
    const ref<item> made = carried->get_item(item_type::fulu, fulu_id::summer, item_rank::pink);
    // Eight equal herbs that give 56 points contribute 7 each, so none may be dropped from the
    // sum.
    EXPECT_EQ(made->get_data("max_point"), 56);
    EXPECT_EQ(made->use_value(), 8960);
    // What remains is the new talisman and the pearl. Paper, sand and herbs are gone, which is
    // also why the second attempt fails.
    EXPECT_THAT(carried->get_list(), SizeIs(2));
    EXPECT_EQ(game().now_ac_point, 10000 - 60);
    EXPECT_FALSE(talismans.lianzhi_fulu());
}

TEST_F(making_test, mastery_saves_no_more_herbs_than_its_level) {
    game().fudao_level = 2;
    const ref<item> herb = stack(item_type::lingbao, lingbao_id::fire_spirit_stone, 1);
    std::set<int> savings;
    for (int round = 0; round < 60; ++round) {
        // Eight of the nine herbs are laid out, so one is left over in any case and whatever
        // exceeds it was saved. At level 2 that may be 0, 1 or 2, and sixty rounds give each
        // outcome a chance to appear.
        herb->num = 9;
        lay_out_summer_talisman(herb);
        // Old messages are cleared, or a saving in an earlier round would satisfy the check in
        // this one.
        screens.toasts.clear();
        ASSERT_TRUE(talismans.lianzhi_fulu());
        savings.insert(herb->num - 1);
        EXPECT_EQ(screens.toasted("节省了以下灵宝"), herb->num > 1);
    }
    EXPECT_THAT(savings, ElementsAre(0, 1, 2));
}

}  // namespace
}  // namespace qingya
