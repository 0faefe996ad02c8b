/*
 * Plays out dealings between the player and one NPC by picking captions from the interaction menu
 * and answering the pickers that open. The menu is rebuilt from the current bond, so tests set the
 * affinity first, choose an entry, and then read the menu again, the queued events, the action
 * points or the bags. Choosing an entry puts its events in a queue, where the tests inspect them.
 * The fixture gives the NPC fixed tastes and no nature, which keeps the expected numbers exact.
 */
#include "activities/interactions.hpp"

#include "activities/character_sheet.hpp"
#include "activities/gifts.hpp"
#include "core/bag.hpp"
#include "core/character_tool.hpp"
#include "core/ids/event.hpp"
#include "core/ids/nature.hpp"
#include "core/ids/place.hpp"
#include "core/ids/talent.hpp"
#include "core/scene_state.hpp"
#include "support/queue_test.hpp"
#include "world/home.hpp"

namespace qingya {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr int pill_id = 1;

class interactions_test : public queue_test {
protected:
    void SetUp() override {
        queue_test::SetUp();
        other = character_tool::creat_base_npc("阿青", gender::female, game().get_a_npc_index());
        // A nature can shift the value of a gift, as the haughty case below shows, so it is
        // removed before the tastes are fixed.
        other->this_nature.clear();
        other->like_gift = {gift_type::fish, gift_type::flower, gift_type::wine};
        other->dislike_gift = {gift_type::danlu, gift_type::qi_wood};
        other->place = game().now_place;
        add_unique(game().npcs, other);
        player->gender = gender::male;
        game().now_ac_point = 100;
    }

    int heart() const { return other->get_heart_value(character::player_id); }
    // Only the difference is added to the stored value, because get_heart_value may count more
    // than that entry. If 5 is stored but 8 is read, set_heart(10) adds 2, stores 7 and makes
    // heart() return 10.
    void set_heart(int value) { other->heart_value[character::player_id] += value - heart(); }

    std::vector<std::string> menu() const {
        std::vector<std::string> captions;
        for (const interaction& each : interactions_with(other)) captions.push_back(each.caption);
        return captions;
    }

    // The index comes from one freshly built menu and is used on another, which works because
    // nothing changes in between. The caption has to be on offer at the moment of the call.
    void choose(const std::string& caption) const { interactions_with(other).at(index_of(menu(), caption)).take(); }

    // The returned entry tells the caller how the gift went: num is 0 when the pill was accepted
    // and still 1 when it was refused.
    ref<item> give_a_pill() {
        player->this_bag->add_item(item_type::danyao, pill_id, 1, item_rank::blue);
        const ref<item> pill = player->this_bag->get_item(item_type::danyao, pill_id);
        choose("赠送礼物");
        screens.pick_item(pill);
        return pill;
    }

    ref<character> other;
};

TEST_F(interactions_test, a_gift_is_worth_its_rank_or_price_as_taste_has_it) {
    using enum gift_type;
    // Rank is held at blue, so the result varies with price and taste alone.
    const auto change = [&](int copper, std::vector<gift_type> kinds) {
        item gift;
        gift.rank = item_rank::blue;
        gift.price = money(0, 0, copper);
        gift.gt = std::move(kinds);
        return gifts::reaction_to(gift, *other).heart_change;
    };
    // One copper over 30000 lifts the value from 9 to 10. From that 10, two liked kinds give 14
    // but three give 12, two disliked ones give -6, and two of each cancel out and leave 10.
    EXPECT_EQ(change(30000, {}), 9);
    EXPECT_EQ(change(30001, {fish, flower, danlu, qi_wood}), 10);
    EXPECT_EQ(change(500, {fish}), 4);
    EXPECT_EQ(change(30001, {fish, flower}), 14);
    EXPECT_EQ(change(30001, {fish, flower, wine}), 12);
    EXPECT_EQ(change(30001, {danlu, qi_wood}), -6);

    // The talent and the haughty nature act together from here on. The plain gift that was worth
    // 10 now gives -1, while the same price with one liked kind gives 20.
    player->talents.push_back(talent_id::gift_giver);
    other->this_nature = {nature_id::haughty};
    EXPECT_EQ(change(30001, {}), -1);
    EXPECT_EQ(change(0, {danlu}), -8);
    EXPECT_EQ(change(30001, {fish}), 20);
}

TEST_F(interactions_test, a_refused_gift_costs_time_but_is_kept) {
    // At -11 the gift is turned down: the pill stays with the player, yet the attempt still takes
    // 5 of the 100 points.
    set_heart(-11);
    EXPECT_EQ(give_a_pill()->num, 1);
    EXPECT_THAT(queued_texts().at(0), HasSubstr("关系恶劣"));
    EXPECT_EQ(game().now_ac_point, 95);
    EXPECT_TRUE(other->give_gift_cd);
}

TEST_F(interactions_test, a_wish_without_a_rank_is_met_by_any_and_opens_its_story) {
    // A rank of none matches the blue pill that is given. The third argument is the id of the
    // event that the fulfilled wish puts in the queue.
    other->special_gift = {material(pill_id, item_type::danyao, event_id::qinglan_pendant, item_rank::none)};
    set_heart(7);
    EXPECT_EQ(give_a_pill()->num, 0);

    EXPECT_THAT(queued(), ElementsAre(event_id::qinglan_pendant));
    EXPECT_TRUE(other->special_gift.empty());
    EXPECT_TRUE(other->this_bag->contains_item(item_type::danyao, pill_id, 1, item_rank::blue));
    // Meeting the wish leaves the affinity at 7; what it brings is the story event. It still
    // counts as a gift, so the next attempt is refused as too frequent.
    EXPECT_EQ(heart(), 7);
    choose("赠送礼物");
    EXPECT_THAT(queued_texts(), ElementsAre("你送礼过于频繁被拒绝了"));
}

TEST_F(interactions_test, asking_for_too_much_only_offends) {
    other->this_bag->add_item(item_type::danyao, pill_id, 10, item_rank::purple);
    // Ten purple pills are too much to ask at an affinity of 50. The request moves no item, lowers
    // the affinity by 5 and costs 5 points.
    set_heart(50);
    choose("索取物品");
    screens.pick_item(other->this_bag->get_item(item_type::danyao, pill_id, item_rank::purple));
    screens.pick_number(10);

    EXPECT_FALSE(player->this_bag->contains_item(item_type::danyao, pill_id));
    EXPECT_EQ(heart(), 45);
    EXPECT_EQ(game().now_ac_point, 95);
}

TEST_F(interactions_test, the_menu_follows_the_bond) {
    EXPECT_TRUE(interactions_with(player).empty());
    // At 199 the first choice goes through and its caption leaves the menu, while the invitation
    // is declined and stays on offer. At 320 the invitation succeeds: its caption makes way for
    // the proposal, and the attack entry disappears.
    set_heart(199);
    choose("互通纸鸢");
    choose("邀为伙伴");
    EXPECT_THAT(menu(), ElementsAre("赠送礼物", "索取物品", "邀为伙伴", "切磋", "攻击"));
    set_heart(320);
    choose("邀为伙伴");
    EXPECT_THAT(menu(), ElementsAre("赠送礼物", "索取物品", "缔结婚约", "切磋"));
}

TEST_F(interactions_test, one_whose_spouse_has_left_the_world_may_marry_again) {
    set_heart(320);
    const auto first = character_tool::creat_base_npc("阿紫", gender::female, game().get_a_npc_index());
    add_unique(game().npcs, first);
    character_tool::become_spouse(first);
    // The menu is read anew at each call, so the same check can be repeated after every change to
    // the spouse.
    const auto can_propose = [this] { return contains(menu(), std::string("缔结婚约")); };
    EXPECT_FALSE(can_propose());
    character_tool::hide_npc(first->id);  // away for a while, still married
    EXPECT_FALSE(can_propose());
    character_tool::unhide_npc(first->id);
    // Unlike hiding, removal ends the marriage, which is why the NPC is brought back first and
    // then removed for good.
    character_tool::remove_npc(first->id);
    EXPECT_TRUE(can_propose());
}

TEST_F(interactions_test, a_friend_spars_once_a_month_and_anyone_can_be_attacked) {
    set_heart(39);
    choose("切磋");
    EXPECT_THAT(queued_texts(), ElementsAre(HasSubstr("还没到可以互相切磋的地步")));
    // The queue is emptied so that the next check sees just the events of the choices at 40. At 39
    // the same choice had queued only a refusal.
    game().em->clear_all_event();

    set_heart(40);
    choose("切磋");
    choose("攻击");
    EXPECT_THAT(queued(), ElementsAre(event_id::spar, event_id::attack));
    // The fight was queued but not played, so the history entry is written by hand to put the
    // monthly limit in force.
    game().qiecuo_hsitory.push_back(other->id);
    choose("切磋");
    EXPECT_THAT(queued_texts(), testing::Contains(HasSubstr("已经切磋过了")));
    EXPECT_EQ(game().now_ac_point, 100);
}

TEST_F(interactions_test, a_single_use_interaction_stays_with_its_target_when_a_month_passes) {
    other->add_jiaohu("拜访", event_id::qinglan_visit, 20, true);
    game().now_ac_point = 0;
    // The scene's current character is deliberately someone other than the target. With 0 points
    // the cost of 20 makes a month pass, and the interaction must still end up aimed at the chosen
    // NPC.
    scene().now_character = player;
    choose("拜访");

    EXPECT_GT(game().now_ac_point, 0);
    EXPECT_EQ(queued().at(0), event_id::qinglan_visit);
    EXPECT_EQ(scene().jiaohu_target, other);
    EXPECT_FALSE(contains(menu(), std::string("拜访")));
}

TEST_F(interactions_test, a_resident_is_met_only_at_the_estate) {
    // The NPC is moved from the world's list to the household, so being a resident is the one way
    // left to be within reach.
    remove_first(game().npcs, other);
    game().player_home->area_id = 0;
    game().player_home->home_npc = {other};
    EXPECT_FALSE(contains(character_sheet::within_reach(), other));
    game().now_place = place_id::estate;
    EXPECT_THAT(character_sheet::within_reach(), ElementsAre(player, other));
}

}  // namespace
}  // namespace qingya
