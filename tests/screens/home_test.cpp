/*
 * Works the home screen by pressing captions and checks the estate, the player and `game()` behind
 * it. Each test enters a game, settles an estate and empties the player's bag first, so what the
 * player holds comes from the test. Scripts run through `play`, and the state is read directly
 * between them.
 */
#include "core/bag.hpp"
#include "core/ids/build.hpp"
#include "core/ids/items.hpp"
#include "screens/screen_test.hpp"
#include "support/estate.hpp"
#include "support/people.hpp"

namespace qingya {
namespace {

class home_screen : public screen_test {
protected:
    void SetUp() override {
        // This has to come first: it points `player` at the loaded character, whose bag is cleared
        // below.
        enter_game();
        estate = settle_on_estate();
        player->this_bag->clear_all_items();
    }

    static int herbs_in(const ref<bag>& b) { return b->get_item_num(item_type::lingbao, lingbao_id::sealwort); }

    ref<home> estate;
};

TEST_F(home_screen, goods_move_both_ways_and_join_their_like) {
    player->this_bag->add_item(item_type::wupin, wupin_id::wood, 70);
    player->this_bag->add_item(item_type::lingbao, lingbao_id::sealwort, 10);
    play("press 家园");
    // Opening the home is enough to bring the 70 wood into the estate's bag, while the herbs wait
    // for the transfer below.
    EXPECT_EQ(estate->this_bag->get_item_num(item_type::wupin, wupin_id::wood), 70);

    play(
        "press 仓库\npress 消耗\npress 消耗 #2\npress 黄精\npress 转移\nexpect 选择想要转移的黄精\nslide 3\npress 确定");
    EXPECT_EQ(herbs_in(estate->this_bag), 3);
    EXPECT_EQ(herbs_in(player->this_bag), 7);

    // The stack of 3 is picked by its count and sent back, where it joins the 7 again: 7 + 3 = 10.
    play("press ×3\npress 转移\nslide 3\npress 确定");
    EXPECT_EQ(herbs_in(estate->this_bag), 0);
    EXPECT_EQ(herbs_in(player->this_bag), 10);
    EXPECT_FALSE(user.can_press("转移"));
}

TEST_F(home_screen, a_partner_moves_in_and_comes_along_again) {
    const ref<character> partner = add_plain_npc();
    // Taken out of the general list first, so that the character stands in one list and not in
    // two.
    remove_first(game().npcs, partner);
    game().partners = {partner};
    play("press 家园\npress 伙伴\npress 能力\nexpect 擅长行动:无\npress 入住\nexpect 家园(1/0)");
    EXPECT_THAT(estate->home_npc, testing::ElementsAre(partner));
    EXPECT_THAT(game().partners, testing::IsEmpty());
    play("press 同行\nexpect 家园(0/0)");
    EXPECT_THAT(game().partners, testing::ElementsAre(partner));
}

TEST_F(home_screen, the_player_orders_a_building_and_finishes_it) {
    const home_build villa = home_build::get_home_build_by_id(build_id::villa);
    for (const material& m : villa.materials) estate->this_bag->add_item(m.type, m.id, m.num, m.rank);
    play("press 家园\npress 空地 #6\npress 建造\npress 别院\nexpect 建造中");
    ASSERT_EQ(estate->jobs.size(), 1u);
    EXPECT_EQ(estate->jobs.front()->position, doubles(2, 1));

    // Set by hand so the cost is known: finishing the work in person takes 90 of the 120 points
    // and leaves 30.
    estate->jobs.front()->job_points = 100;
    player->job_types = {job_type::build};
    player->job_tals.clear();
    game().now_ac_point = 120;
    play("press 任务\npress 亲自动手\nexpect 已完成");
    EXPECT_FALSE(user.can_press("亲自动手"));
    EXPECT_EQ(game().now_ac_point, 120 - 90);
    EXPECT_THAT(estate->home_near.back(), testing::HasSubstr(player->name));
    play("press 地块");
    EXPECT_TRUE(user.can_press("别院"));
}

}  // namespace
}  // namespace qingya
