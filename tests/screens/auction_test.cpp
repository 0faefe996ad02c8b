/*
 * Plays visits to the auction against a single rival, from lots lost and won to the last unsold
 * one, and one visit without money. The outcome of each bid is read from the purses and the space
 * used in the bags.
 */
#include "core/bag.hpp"
#include "screens/panels/paimai_plane.hpp"
#include "screens/screen_test.hpp"
#include "support/people.hpp"

namespace qingya {
namespace {

class auction_screen : public screen_test {
protected:
    static constexpr money fortune{10000, 0, 0};

    void SetUp() override {
        enter_game();
        // Only the rival is left to bid, so every lot sold goes to one of two known bags, both
        // emptied here. The auction opens last, on these prepared people.
        game().npcs.clear();
        rival = add_plain_npc();
        for (const ref<character>& each : {player, rival}) {
            each->this_money = fortune;
            each->this_bag->clear_all_items();
            each->this_bag->space = 20;
        }
        panels().start_paimai();
    }

    ref<character> rival;
};

TEST_F(auction_screen, a_bid_is_lost_and_another_won) {
    while (!user.shows("跟你竞拍")) user.press("出价");
    play("press 下一件\nexpect " + rival->name + "买到了");
    EXPECT_LT(rival->this_money, fortune);
    EXPECT_EQ(rival->this_bag->get_use_space(), 1);

    // A rival without money cannot outbid, so the next bid wins. The player's bag is emptied again
    // so that one used space means this purchase.
    rival->this_money = {};
    player->this_bag->clear_all_items();
    const money before = player->this_money;
    play("press 出价\nexpect 你成功买下");
    EXPECT_LT(player->this_money, before);
    EXPECT_EQ(player->this_bag->get_use_space(), 1);

    while (user.can_press("下一件")) user.press("下一件");
    play("expect 流拍了\nexpect 没有商品了\npress 离开");
    EXPECT_FALSE(shown_screen<paimai_plane>());
}

TEST_F(auction_screen, a_bid_without_the_money_ends_the_visit) {
    // The bid itself is still accepted from an empty purse; it is the bid that gets the player
    // thrown out, with nothing bought.
    player->this_money = {};
    play("press 出价\nexpect 你因为没钱虚报价格被人轰了出来");
    EXPECT_FALSE(shown_screen<paimai_plane>());
    EXPECT_EQ(player->this_bag->get_use_space(), 0);
}

}  // namespace
}  // namespace qingya
