/*
 * Plays killings, arrests and trials through the story screens and checks what they leave behind
 * in the game state. The tests prepare the player and the scene, show an event by its id, press
 * buttons by their captions, then read the text, the captions and the state. The first fixture
 * clears a wild place of its locals, so that a test decides who witnesses a deed. The second sets
 * a bounty and a purse before the sentencing event, and the tests follow the sentence from there.
 * State has to be in place before the event that reads it is shown.
 */
#include "core/ids/buff.hpp"
#include "events/scripts/script_tools.hpp"
#include "events/wanderer_scenes.hpp"
#include "support/story_test.hpp"
#include "world/time_manager.hpp"
#include "world/world_setting.hpp"

namespace qingya {
namespace {

using namespace wanderer_scenes;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class quarrel : public story_test {
protected:
    void SetUp() override {
        story_test::SetUp();
        travel_to(place_id::xuanzhou_wilds);
        // Sends the locals away, so that the witnesses are those a test adds; the unseen killing
        // below depends on nobody being left.
        for (const auto& local : character_tool::find_npc_by_place(game().now_place)) local->place = place_id::capital;
    }
};

TEST_F(quarrel, killing_before_witnesses_takes_the_goods_and_costs_a_name) {
    const auto victim = pick_quarrel();
    victim->this_bag->add_item(item_type::wupin, wupin_id::wood, 7);
    add_bystander(250);
    add_bystander(-900);
    scene().now_character = add_bystander();

    show(event_id::attack_won);
    press("抹除");

    EXPECT_THAT(shown_text(), HasSubstr("被几个人看到了,你的声望或许会因此受损(声望-35)"));
    EXPECT_EQ(character_tool::find_character_by_id(victim->id), nullptr);
    // The seven pieces of wood were in the victim's bag, so this shows that the killer inherits
    // its contents.
    EXPECT_EQ(player->this_bag->get_item_num(item_type::wupin, wupin_id::wood), 7);
    EXPECT_EQ(player->get_reward_level(), 4);
    EXPECT_TRUE(player->contains_buff(buff_id::killer));
    // The victim was given no sect here; the next test puts one in jianyi and expects the
    // opposite.
    EXPECT_FALSE(player->contains_buff(buff_id::sworn_enemy));
}

TEST_F(quarrel, an_unseen_killing_raises_no_bounty_but_the_sect_knows) {
    pick_quarrel()->change_team(team_type::jianyi);
    show(event_id::attack_won);
    press("抹除");
    EXPECT_EQ(player->reward, 0);
    EXPECT_TRUE(player->contains_buff(buff_id::sworn_enemy));
    EXPECT_TRUE(screens.logged("剑一阁"));
}

TEST_F(quarrel, the_spared_hand_over_what_they_promised) {
    const auto loser = pick_quarrel();
    loser->this_bag->add_item(item_type::wupin, wupin_id::wood, 7);
    show(event_id::attack_won);
    press("一命");
    EXPECT_EQ(player->this_bag->get_item_num(item_type::wupin, wupin_id::wood), 7);
    EXPECT_TRUE(loser->this_bag->get_list().empty());
    EXPECT_NE(character_tool::find_character_by_id(loser->id), nullptr);
}

TEST_F(quarrel, a_story_character_flees_unless_such_may_die) {
    // One assignment makes the smith the target of the scene and keeps a handle for the checks. He
    // stays the target after fleeing, which lets attack_won be shown again further down without a
    // new setup.
    const auto smith = scene().jiaohu_target = character_tool::find_character_by_id(npc_id::master_smith);
    smith->place = game().now_place;
    add_bystander(119);
    show(event_id::attack_won);
    EXPECT_NE(smith->place, game().now_place);
    EXPECT_EQ(player->world_effect, -10);

    // The same event now removes the smith instead of moving him, and a later attack finds nobody
    // to fight, so just the acknowledgement is offered.
    game().setting->npc_dead = true;
    show(event_id::attack_won);
    EXPECT_EQ(character_tool::find_character_by_id(npc_id::master_smith), nullptr);

    show(event_id::attack);
    EXPECT_THAT(captions(), ElementsAre("确定"));
}

class justice : public story_test {
protected:
    // Overwrites bounty and purse instead of adding to them, so a test can hold several trials in
    // a row. Both are set before the event is shown, because the sentence and the choices depend
    // on them.
    void stand_trial(int bounty, int copper) {
        player->reward = bounty;
        player->this_money = money::from_copper(copper);
        show(event_id::sentencing);
    }

    void let_amnesty_come_next_month() {
        // December is followed by month 1, the one month in the amnesty pool, so the first month
        // to pass in prison brings the amnesty.
        game().tm->now_month = 12;
        game().tm->shemian_pool = {1};
        game().now_ac_point = 0;
    }
};

TEST_F(justice, a_petty_offender_who_surrenders_may_pay_instead) {
    player->reward = 50;
    show(event_id::arrest);
    press("投案自首");
    // Surrender takes 10 to 20 percent off the bounty of 50, and the exact result may vary, hence
    // a range.
    EXPECT_THAT(player->reward, ::testing::AllOf(::testing::Ge(40), ::testing::Le(45)));
    // The ransom is ten copper a point, computed from the reduced bounty: 45 points would cost
    // 450. The purse therefore ends at exactly zero.
    player->this_money = money::from_copper(player->reward * 10);
    press("确定");
    press("缴纳赎罪钱");
    EXPECT_EQ(player->reward, 0);
    EXPECT_EQ(player->this_money, money());
    EXPECT_FALSE(game().is_zuolao);
}

TEST_F(justice, a_term_is_served_month_by_month) {
    // A bounty of 49 would cost 490 copper to redeem. With 489 the player is one short, and the
    // choice to pay does not appear.
    stand_trial(49, 489);
    EXPECT_THAT(shown_text(), HasSubstr("1月牢狱"));
    EXPECT_THAT(captions(), ElementsAre("确定"));

    stand_trial(149, 0);
    press("确定");
    EXPECT_THAT(shown_text(), HasSubstr("剩余的刑期为1月"));
    EXPECT_FALSE(game().can_move_map);
    press("安心服刑");
    press("确定");
    EXPECT_THAT(shown_text(), HasSubstr("刑满释放"));
    EXPECT_TRUE(game().can_ac && game().can_move_map);
    EXPECT_EQ(player->reward, 0);
}

TEST_F(justice, an_escape_keeps_a_quarter_of_the_bounty) {
    stand_trial(1000, 0);
    press("确定");
    // The loop below tries to escape on each prison_month screen and acknowledges whatever comes
    // between. It ends only when is_zuolao is cleared, so luck is raised first.
    player->lucky = 10000;
    while (game().is_zuolao) press(shown_id() == event_id::prison_month ? "越狱" : "确定");
    EXPECT_THAT(shown_text(), HasSubstr("逃得升天"));
    EXPECT_EQ(player->reward, 250);
    // A prison_month event left in the queue would bring the prison screen back to a player who is
    // already free.
    EXPECT_FALSE(game().em->contains_event(event_id::prison_month));
}

TEST_F(justice, an_amnesty_ends_a_term_and_death_row_at_once) {
    // 500 leads to an ordinary term and 6000 to death row. The calendar is set again in each pass
    // because the first one has moved it on.
    for (const int bounty : {500, 6000}) {
        let_amnesty_come_next_month();
        stand_trial(bounty, 0);
        press("确定");
        EXPECT_FALSE(game().is_zuolao);
        EXPECT_THAT(shown_text(), Not(HasSubstr("剩余的刑期")));
        EXPECT_THAT(captions(), ElementsAre("确定"));
        EXPECT_FALSE(game().em->contains_event(shown_id()));
    }
}

TEST_F(justice, only_a_second_death_sentence_is_carried_out) {
    // The game is not restarted between the passes, so the second trial finds the first death
    // sentence on record. The first pass must leave the player alive and the second must end the
    // life.
    for (const bool is_second : {false, true}) {
        give_item(item_type::wupin, wupin_id::wood);
        game().tm->now_month = 5;
        game().now_ac_point = 0;
        // In the first pass this runs before there has been any trial, so it has to work for a
        // player who is not in prison.
        event_entity::chulao();
        stand_trial(6000, 900);
        // The 900 copper and the wood were handed over beforehand so that there is something to
        // lose: the sentence empties both purse and bag.
        EXPECT_EQ(player->this_money, money());
        EXPECT_TRUE(player->this_bag->get_list().empty());
        press("确定");
        game().goujue_timer = 100;
        press("确定");
        EXPECT_THAT(shown_text(), HasSubstr("七月已到"));
        press("确定");
        EXPECT_EQ(scene().life_ended, is_second);
    }
}

TEST_F(justice, the_most_wanted_cannot_surrender_and_are_beheaded) {
    const auto weak = add_bystander();
    const auto strong = add_bystander();
    // The extra 50 power is what tells the two partners apart; the wound is expected on the one
    // without it.
    strong->change_power(50, element::fire);
    for (const auto& partner : {strong, weak}) character_tool::become_partner(partner);
    player->reward = 10000;
    show(event_id::arrest);
    EXPECT_THAT(captions(), ElementsAre("拒捕"));
    EXPECT_TRUE(weak->contains_buff(buff_id::heavy_wound));
    EXPECT_FALSE(strong->contains_buff(buff_id::heavy_wound));

    stand_trial(50000, 0);
    press("确定");
    press("酒");
    EXPECT_THAT(screens.dead_text, HasSubstr("斩立决"));
}

TEST_F(justice, the_vermilion_guard_reads_her_roll_and_tells_of_her_last_fire_only_once) {
    player->reward = 50000;
    show(event_id::arrest);
    EXPECT_THAT(shown_text(), HasSubstr("百薇"));
    EXPECT_THAT(shown_text(), HasSubstr("人名"));

    // Writing the meeting into the history by hand makes the next arrest treat it as past, without
    // playing it through.
    game().event_history.push_back(event_id::phoenix_guard);
    show(event_id::arrest);
    EXPECT_THAT(shown_text(), HasSubstr("上回"));
    EXPECT_THAT(shown_text(), Not(HasSubstr("六十年")));
    show(event_id::phoenix_guard);
    EXPECT_THAT(shown_text(), Not(HasSubstr("上一回")));
}

}  // namespace
}  // namespace qingya
