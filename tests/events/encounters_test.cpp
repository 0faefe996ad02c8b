// Chance encounters, a spider's life, paper kites and belongings left elsewhere.
#include "combat/fight_plane.hpp"
#include "core/bag.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/life_skill.hpp"
#include "core/ids/nature.hpp"
#include "core/ids/npc.hpp"
#include "support/people.hpp"
#include "support/story_test.hpp"
#include "world/event_manager.hpp"
#include "world/place_entity.hpp"

namespace qingya {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Adds what the spider tests share: turning the player into a spider of a given gender and
// counting the silk carried.
class encounters : public story_test {
protected:
    // Sets the race and gender that the spouse search depends on. The pool is assigned, not
    // appended to, so it holds the same four entries however often this is called.
    void become_spider(gender of) {
        player->gender = of;
        player->this_race = race::silk_spider_sprite;
        game().spider_spous_pool = {"高大的", "瘦小的", "沉默的", "爱笑的"};
    }

    int silk() const { return player->this_bag->get_item_num(item_type::lingbao, lingbao_id::spider_silk); }
};

TEST_F(encounters, the_storyteller_is_recognised_the_second_time) {
    // Two different storyteller events are used: having met him in one is enough to be recognised
    // in the other.
    show(event_id::storyteller_3);
    EXPECT_THAT(shown_text(), HasSubstr("你在街上闲逛"));
    show(event_id::storyteller_1);
    EXPECT_THAT(shown_text(), HasSubstr("你居然又遇见"));
}

TEST_F(encounters, the_blood_master_corrects_the_storyteller_only_while_he_lives) {
    show(event_id::storyteller_1);
    EXPECT_THAT(shown_text(), HasSubstr("三十八副"));
    // The same event is shown before and after the removal, so the change from thirty-eight to
    // thirty-six couplets depends on the master being alive.
    character_tool::remove_npc(npc_id::wandering_master);
    show(event_id::storyteller_1);
    EXPECT_THAT(shown_text(), AllOf(HasSubstr("三十六副挽联"), Not(HasSubstr("三十八副"))));
}

TEST_F(encounters, the_false_treasure_is_had_only_for_ten_silver) {
    // The jades are stored under the id of the unappraised herb and told apart by name. The lambda
    // searches the bag anew on each call, so it can be used before and after the purchase.
    const auto jades = [&] { return player->this_bag->get_all_item(item_type::wupin, wupin_id::unappraised_herb); };
    player->this_bag->space = 20;
    // One copper short of ten silver: 9 silver and 999 copper.
    player->this_money = money(0, 9, 999);
    show(event_id::dubious_treasure);
    press("十两");
    EXPECT_THAT(shown_text(), HasSubstr("两袖空空"));
    EXPECT_TRUE(jades().empty());

    player->this_money = money(0, 10, 0);
    // Goes straight to the purchase instead of pressing the button again. This event takes the
    // money itself, as the empty purse below shows.
    show(event_id::dubious_treasure_bought);
    // An assertion that stops the test, since back() must not be called on an empty list.
    ASSERT_EQ(jades().size(), 5u);
    EXPECT_EQ(jades().back()->name, "古怪的金色宝玉");
    EXPECT_EQ(copper(), 0);
}

TEST_F(encounters, who_cannot_pay_the_old_man_runs_and_is_wanted) {
    player->this_money = {};
    show(event_id::old_mans_claim);
    press("五两");
    EXPECT_THAT(shown_text(), HasSubstr("只好跑开"));
    EXPECT_GT(player->reward, 0);
}

TEST_F(encounters, only_a_sprite_is_questioned_after_the_patrol) {
    // Looks into the pool of random events at the moment of the call. The patrol changes that
    // pool, so it is shown once for a human and once for a spider, and the entry may appear only
    // after the second.
    const auto may_be_questioned = [] { return contains(game().random_event_pool.at(0), event_id::sprite_questioned); };
    show(event_id::capital_patrol);
    EXPECT_FALSE(may_be_questioned());
    become_spider(gender::male);
    show(event_id::capital_patrol);
    EXPECT_TRUE(may_be_questioned());
}

TEST_F(encounters, silk_is_spun_and_sold_ten_bolts_at_a_time) {
    player->add_life_skill(life_skill_id::silk_spinning, 1);
    show(event_id::silk_trade_found);
    show(event_id::spin_silk);
    press("确定");
    EXPECT_EQ(silk(), 1);
    // One bolt is fewer than the ten a sale takes, so nothing is sold.
    show(event_id::sell_silk);
    EXPECT_THAT(shown_text(), HasSubstr("不足以贩卖"));

    // Ten more make eleven. A sale takes ten and leaves one, which is why the count is 1 again
    // afterwards.
    player->this_bag->add_item(item_type::lingbao, lingbao_id::spider_silk, 10);
    player->this_money = {};
    show(event_id::sell_silk);
    EXPECT_EQ(silk(), 1);
    // The price may vary; anything from 36 to 46 copper passes.
    EXPECT_NEAR(copper(), 41, 5);
    EXPECT_THAT(shown_text(), HasSubstr("大娘"));

    // The aunt who asks what the silkworms eat comes to the first stall only.
    player->this_bag->add_item(item_type::lingbao, lingbao_id::spider_silk, 10);
    show(event_id::sell_silk);
    EXPECT_EQ(silk(), 1);
    EXPECT_THAT(shown_text(), AllOf(HasSubstr("又在街角"), Not(HasSubstr("大娘"))));
}

TEST_F(encounters, a_spider_bride_sees_three_candidates_and_may_spare_the_last) {
    become_spider(gender::female);
    show(event_id::spouse_search);
    // The bride reads her own version of the scene: the words about holding her tongue belong to
    // her, the warning about cruelty to the groom.
    EXPECT_THAT(shown_text(), AllOf(HasSubstr("找上门来"), HasSubstr("管住自己的嘴"), Not(HasSubstr("太凶狠"))));
    press("下一个");
    EXPECT_THAT(shown_text(), Not(HasSubstr("找上门来")));
    press("下一个");
    EXPECT_THAT(shown_text(), HasSubstr("末一位"));
    // The last candidate has no button for a next one, so the choice is to take him or not to
    // marry.
    EXPECT_THAT(captions(), ElementsAre("就这个", "算了,不结婚了"));
    press("就这个");
    press("压下本能");
    EXPECT_EQ(player->spouse, npc_id::sprite_companion);
    EXPECT_TRUE(character_tool::find_character_by_id(player->spouse)->is_partner());
    // With a spouse at her side, the search offers nothing but the acknowledgement.
    show(event_id::spouse_search);
    EXPECT_THAT(captions(), ElementsAre("确定"));
}

TEST_F(encounters, a_spider_groom_must_fight_only_a_cruel_bride) {
    for (const int nature : {nature_id::warm, nature_id::cruel}) {
        // A spouse from the first pass would close the search in the second, so each nature gets a
        // new game.
        start_game();
        become_spider(gender::male);
        show(event_id::spouse_search);
        EXPECT_THAT(shown_text(), HasSubstr("太凶狠太孤僻"));
        press("就这个");
        // The nature is forced after the choice, when the bride can be found by her id, and before
        // 相信, where the story branches on it.
        character_tool::find_character_by_id(npc_id::sprite_companion)->this_nature = {nature};
        press("相信");
        if (nature == nature_id::cruel) {
            // Trusting a cruel bride does not yet marry her. The fight has to be won and she has
            // to be untied first, while a warm one becomes the spouse at once.
            EXPECT_EQ(player->spouse, character::nobody);
            press("开始战斗");
            // Ends the fight as won without playing it, so the story continues from the victory.
            battle().end_battle(battle_result::won);
            press("确定");
            press("解开");
        }
        EXPECT_EQ(player->spouse, npc_id::sprite_companion);
    }
}

TEST_F(encounters, a_cruel_bride_that_the_groom_kills_is_gone_whatever_the_world_option) {
    become_spider(gender::male);
    show(event_id::spouse_search);
    press("就这个");
    character_tool::find_character_by_id(npc_id::sprite_companion)->this_nature = {nature_id::cruel};
    press("相信");
    press("开始战斗");
    battle().end_battle(battle_result::won);
    press("确定");
    // Same path as for the cruel bride above up to this choice. The test never sets npc_dead, and
    // she is removed all the same.
    press("杀了她");
    EXPECT_FALSE(character_tool::find_character_by_id(npc_id::sprite_companion));
}

TEST_F(encounters, letters_are_read_once_and_a_kite_skips_the_dead) {
    const auto living = add_plain_npc();
    // The first id is a fresh index with no character behind it and stands for the dead
    // correspondent. The list of recipients below must therefore contain just the living one.
    game().zhiyuan = {game().get_a_npc_index(), living->id};
    game().zhiyuan_liuyan = {{"故人", "见字如面"}};
    show(event_id::paper_kites);
    press("查看留言");
    EXPECT_THAT(shown_text(), HasSubstr("见字如面"));
    // Reading empties the list, so a letter cannot be shown twice.
    EXPECT_TRUE(game().zhiyuan_liuyan.empty());

    // One copper is the whole purse and also the price of a kite, which leaves nothing.
    player->this_money = money::from_copper(1);
    show(event_id::send_paper_kite);
    EXPECT_THAT(captions(), ElementsAre(living->name, "再想想"));
    press(living->name);
    EXPECT_THAT(shown_text(), HasSubstr("有了回信"));
    EXPECT_EQ(copper(), 0);
}

TEST_F(encounters, a_fine_herb_is_consigned_and_taken_back) {
    // Counts pink grass alone, so the blue one added next does not disturb the numbers.
    const auto held = [&] {
        return player->this_bag->get_item_num(item_type::lingbao, lingbao_id::spirit_grass, item_rank::pink);
    };
    // A blue herb is below the rank accepted, so the player is told there is nothing to consign.
    player->this_bag->add_item(item_type::lingbao, lingbao_id::spirit_grass, 1, item_rank::blue);
    show(event_id::consignment);
    press("选择寄拍灵宝");
    EXPECT_TRUE(screens.toasted("你没有可以寄拍的灵宝"));

    player->this_bag->add_item(item_type::lingbao, lingbao_id::spirit_grass, 2, item_rank::pink);
    press("选择寄拍灵宝");
    screens.pick_item(screens.item_picker->items.at(0));
    // Lets the frames run after the pick, so that the bag and the buttons are read in their new
    // state.
    frames().settle();
    // One of the two pieces goes to consignment; clearing it brings the bag back to 2 and empties
    // jipai.
    EXPECT_EQ(held(), 1);
    EXPECT_THAT(captions(), ElementsAre("清除寄拍品", "离开"));
    press("清除寄拍品");
    EXPECT_EQ(held(), 2);
    EXPECT_TRUE(game().jipai.empty());
}

TEST_F(encounters, a_full_bag_picks_up_only_what_stacks) {
    const auto ground = game().now_stay_place()->this_bag;
    player->this_bag->add_item(item_type::lingbao, lingbao_id::spider_silk, 1);
    // Capacity is set to the slots in use, so the bag is exactly full.
    player->this_bag->space = player->this_bag->get_use_space();
    ground->add_item(item_type::weapon, weapon_id::iron_sword);
    ground->add_item(item_type::lingbao, lingbao_id::spider_silk, 3);
    // The name given here has two uses: it labels the button, and it shows at the end that the
    // sword was moved with its own data.
    ground->get_item(item_type::weapon, weapon_id::iron_sword)->name = "旧剑";

    show(event_id::left_items);
    press("旧剑");
    EXPECT_TRUE(screens.toasted("你的背包格子不够"));
    // Silk is already in the bag, so the three pieces join that stack, 1 + 3 = 4, and need no
    // slot.
    press("蛛丝");
    EXPECT_EQ(silk(), 4);
    // One more slot is all the sword was waiting for.
    ++player->this_bag->space;
    press("旧剑");
    EXPECT_EQ(player->this_bag->get_item(item_type::weapon, weapon_id::iron_sword)->name, "旧剑");
    EXPECT_THAT(captions(), ElementsAre("离开"));
}

}  // namespace
}  // namespace qingya
