/*
 * Opens the town's shops, auction, appraiser, book study and street performance as events, presses
 * their choices and reads the result from the fake screens, the purse, the bag or the event
 * manager. The fixture writes money and herbs straight onto the player, so prices are tested at
 * their exact limits. Within a test, state carries from one visit to the next, so the order of
 * visits matters.
 */
#include "events/scripts/script_tools.hpp"
#include "support/story_test.hpp"

namespace qingya {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class town_services : public story_test {
protected:
    void set_copper(int copper) { player->this_money = money::from_copper(copper); }

    ref<item> give_unappraised(int herb, item_rank rank) {
        // The visible rank is none while real_rank holds the one the appraiser reveals: the blue
        // ginseng later turns up in the bag as a lingbao of blue rank.
        const auto found = item::get_item_by_id(item_type::wupin, wupin_id::unappraised_herb);
        found->num = 1;
        found->rank = item_rank::none;
        found->datas = {{"use_value", static_cast<float>(herb)}, {"real_rank", static_cast<float>(rank)}};
        player->this_bag->add_item_no_process(found);
        return found;
    }
};

TEST_F(town_services, each_door_opens_its_own_shop) {
    // The first entry spells out std::pair so that the list's type can be deduced; the bare braces
    // after it convert to that type.
    for (const auto& [door, behind] : {std::pair{event_id::weapon_shop, shop::qibingge},
                                       {event_id::method_shop, shop::lingjuan},
                                       {event_id::general_shop, shop::linglangpu},
                                       {event_id::book_shop, shop::wenyuanzhai},
                                       {event_id::map_maker, shop::map}}) {
        show(door);
        press_first();
        EXPECT_EQ(screens.opened_shop, behind);
    }
}

TEST_F(town_services, the_auction_opens_only_to_those_who_pay) {
    // One copper below the fee of 50. The refusal is checked first, because its Not(Contains)
    // could not hold once the paid entry has recorded the call.
    set_copper(49);
    show(event_id::auction_door);
    press("入场");
    EXPECT_THAT(screens.calls, Not(Contains("start_paimai")));

    set_copper(50);
    show(event_id::auction_door);
    press("入场");
    EXPECT_THAT(screens.calls, Contains("start_paimai"));
    EXPECT_EQ(copper(), 0);
}

TEST_F(town_services, the_appraiser_charges_by_rank_and_comes_back_after_a_single_herb) {
    const auto first = give_unappraised(lingbao_id::wild_ginseng, item_rank::blue);
    give_unappraised(lingbao_id::sealwort, item_rank::pink);
    // Blue costs 30, since 69 falls to 39 below, and pink costs 40, so both together need 70. With
    // 69 the joint appraisal closes the window and takes nothing.
    set_copper(69);
    show(event_id::appraiser);
    press("全部鉴定");
    EXPECT_FALSE(window());
    EXPECT_EQ(copper(), 69);

    show(event_id::appraiser);
    press("鉴定一件");
    screens.pick_item(first);
    press("确定");
    EXPECT_EQ(copper(), 39);
    EXPECT_TRUE(player->this_bag->contains_item(item_type::lingbao, lingbao_id::wild_ginseng, 1, item_rank::blue));

    // After a single herb the appraiser asks for more on the spot, without the greeting that a
    // fresh visit opens with.
    EXPECT_THAT(shown_text(), AllOf(HasSubstr("还有么"), Not(HasSubstr("瞎子"))));
    set_copper(40);
    press("全部鉴定");
    EXPECT_THAT(shown_text(), HasSubstr("共计花费"));
    show(event_id::appraiser);
    EXPECT_THAT(shown_text(), HasSubstr("瞎子"));
    // Both herbs are appraised by now, so asking for one more finds none.
    press("鉴定一件");
    EXPECT_THAT(shown_text(), HasSubstr("没有需要鉴定的物品"));
}

TEST_F(town_services, only_unread_books_can_be_studied) {
    give_item(item_type::book, book_id::thousand_characters);
    show(event_id::book_study);
    press("选择书籍");
    // at(0) throws when the picker offers no book, so an empty offer fails the test instead of
    // reading past the list.
    screens.pick_item(screens.item_picker->items.at(0));
    EXPECT_EQ(game().now_ac_point, 220);

    add_unique(player->read_books, book_id::thousand_characters);
    show(event_id::book_study);
    EXPECT_THAT(captions(), ElementsAre("确定"));
}

TEST_F(town_services, the_twelfth_and_fifteenth_performances_start_their_stories) {
    for (int performance = 1; performance <= 16; ++performance) {
        // Without clearing, the story begun by the twelfth performance would still be found at the
        // thirteenth and break the comparison. The count of performances has to survive the
        // clearing.
        game().em->clear_all_event();
        show(event_id::street_performance);
        EXPECT_EQ(game().em->contains_event(event_id::pendant_thief), performance == 12);
        EXPECT_EQ(game().em->contains_event(event_id::qinglan_met), performance == 15);
    }
}

}  // namespace
}  // namespace qingya
