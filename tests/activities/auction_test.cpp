/*
 * Runs auction sittings repeatedly, because the goods differ by chance, and checks the prices and
 * ranks on offer and what a winning bidder receives. Points are refilled before each sitting so
 * that its cost cannot stop the loop.
 */
#include "activities/auction.hpp"

#include "core/bag.hpp"
#include "core/ids/items.hpp"
#include "support/game_test.hpp"
#include "support/people.hpp"

namespace qingya {
namespace {

using auction_house = game_test;

TEST_F(auction_house, pieces_are_priced_by_rank_even_where_nothing_grows) {
    game().now_zhou = map_type::donghai;
    for (int sittings = 0; sittings < 20; ++sittings) {
        game().now_ac_point = 100;
        for (const ref<item>& piece : auction::start_paimai().goods) {
            if (piece->type != item_type::lingbao) continue;
            bag appraiser;
            // The price of the piece's entry in an empty bag serves as its ordinary worth. The
            // auction asks 1.1 to 1.5 times that, so a herb worth 100 goes for 110 to 150.
            appraiser.add_item(piece);
            const money worth = appraiser.items.at(0)->price;
            EXPECT_GE(piece->price, worth * 1.1f) << piece->name;
            EXPECT_LE(piece->price, worth * 1.5f) << piece->name;
            EXPECT_GE(static_cast<int>(piece->rank), piece->rank_range.x);
            EXPECT_LE(static_cast<int>(piece->rank), piece->rank_range.y);
        }
    }
}

TEST_F(auction_house, a_bidder_keeps_what_an_unappraised_piece_hides) {
    game().npcs.clear();
    const ref<character> bidder = add_plain_npc();
    bidder->this_money = {100000, 0, 0};
    bidder->this_bag->space = 100;
    // The only other bidder has ample money and space, and sittings go on until an unappraised
    // herb reaches his bag. Its hidden rank must come along with it.
    while (!bidder->this_bag->contains_item(item_type::wupin, wupin_id::unappraised_herb)) {
        game().now_ac_point = 100;
        auction::start_paimai().next_good();
    }
    EXPECT_GT(bidder->this_bag->get_item(item_type::wupin, wupin_id::unappraised_herb)->get_data("real_rank"), 0);
}

}  // namespace
}  // namespace qingya
