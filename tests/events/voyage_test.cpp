/*
 * Plays voyages through their events: buying, repairing and sailing a boat, the fights and wrecks
 * met on the way, and chance encounters that change when met again. The state of a voyage lies in
 * game(): the boat and its remaining life, the list of coming encounters, the count of legs and
 * the xiulianing flag. Tests set these directly or through wanderer_scenes, then show an event and
 * press through its pages. Assertions read the text, the bag and that same state.
 */
#include <tuple>

#include "combat/fight_plane.hpp"
#include "core/ids/life_skill.hpp"
#include "core/ids/skill.hpp"
#include "events/scripts/script_tools.hpp"
#include "events/wanderer_scenes.hpp"
#include "support/story_test.hpp"

namespace qingya {
namespace {

using namespace wanderer_scenes;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class voyage : public story_test {
protected:
    // The first choice of the shown event has to open the battle before end_battle can settle it;
    // the result is imposed, not fought out.
    void fight(battle_result result) {
        press_first();
        end_battle(result);
    }
};

TEST_F(voyage, the_boat_yard_is_walked_through_once_and_its_reckoning_told_each_time) {
    show(event_id::harbour);
    press("买船");
    EXPECT_THAT(shown_text(), HasSubstr("船老大领你在船坞里转了一圈"));
    press("再想想");
    show(event_id::harbour);
    press("买船");
    EXPECT_THAT(shown_text(), HasSubstr("船老大又领你进了船坞"));
    // The repeat visit shortens the tour but must still quote the wear of 20 points for a leg out,
    // which a player needs to plan the way back.
    EXPECT_THAT(shown_text(), HasSubstr("往外走一程磨二十点耐久"));
}

TEST_F(voyage, only_the_first_net_brings_up_a_straw_sandal) {
    own_boat(0);
    show(event_id::sea_fishing);
    EXPECT_THAT(shown_text(), HasSubstr("草鞋"));
    press_first();
    show(event_id::sea_fishing);
    EXPECT_THAT(shown_text(), HasSubstr("你又落了半帆"));
    EXPECT_THAT(shown_text(), Not(HasSubstr("草鞋")));
}

TEST_F(voyage, goes_from_the_boat_yard_out_and_as_many_legs_back) {
    // One copper short of boat and supplies together. The boat can be bought with 524, but setting
    // sail then closes the window without starting the voyage; the copper added next makes it
    // possible.
    player->this_money = money::from_copper(524);
    show(event_id::harbour);
    press("买船");
    press("木舟");
    show(event_id::harbour);
    press("出海");
    EXPECT_EQ(window(), nullptr) << "the supplies were not paid";
    EXPECT_FALSE(game().xiulianing);

    player->change_money(money::from_copper(1));
    show(event_id::harbour);
    press("出海");
    read_until(event_id::voyage_menu);
    EXPECT_TRUE(game().xiulianing);
    // Replaces the coming encounters once the voyage has begun, so that chance cannot put a storm
    // or a fight in the way.
    game().boat_list = {event_id::sea_calm, event_id::sea_calm};
    press("继续远航");
    EXPECT_EQ(shown_id(), event_id::sea_calm);
    read_until(event_id::voyage_menu);
    press("返航");
    read_until(event_id::voyage_menu);
    press("下网");
    EXPECT_EQ(player->this_bag->get_range_by_type(item_type::food_mate).size(), 4);
    press_first();
    press("返航");
    // One leg was sailed out before turning round, so the second press of the return choice
    // already reaches the ferry and clears the flag.
    EXPECT_THAT(shown_text(), HasSubstr("返回渡口"));
    EXPECT_FALSE(game().xiulianing);
    // Leaves 55 of 100 points; the 20 is the wear of one leg out that the boat yard quotes.
    EXPECT_EQ(game().boat_life, 100 - 20 - 10 - 15);
}

TEST_F(voyage, repairs_cost_half_the_price_of_what_is_lost) {
    own_boat(0);
    game().boat_life = 50;
    // Half the boat's 100 points are lost. A whole boat at 500 copper would make that loss worth
    // 250, and half of it is the 125 paid here, which empties the purse.
    player->this_money = money::from_copper(125);
    show(event_id::harbour);
    EXPECT_THAT(shown_text(), HasSubstr("船体大体完好"));
    press("修理船只");
    press("付钱");
    EXPECT_EQ(game().boat_life, 100);
    EXPECT_EQ(player->this_money, money());
}

TEST_F(voyage, a_wreck_ends_the_voyage_and_takes_the_life_or_the_belongings) {
    // Whether the sailor drowns is left to chance, so ten wrecks are played and both outcomes must
    // occur: between one and nine deaths.
    int drowned = 0;
    constexpr int wrecks = 10;
    for (int wreck = 0; wreck < wrecks; ++wreck) {
        // Each wreck needs a fresh game, because a drowning ends the life and a survivor has
        // already lost belongings.
        start_game();
        be_at_sea();
        // By the boat yard's reckoning a leg out wears 20 points, so this boat has nothing left
        // after the next one and the shipwreck follows.
        game().boat_life = 20;
        game().boat_list = {event_id::sea_storm};
        give_item(item_type::wupin, wupin_id::wood, 9);
        give_item(item_type::chest, chest_id::cloth_bundle);
        give_item(item_type::weapon, weapon_id::iron_sword);
        // The sword is worn, so a survivor's loss must clear player->weapon as well as shrink the
        // bag. The stack of nine wood shows a loss in number.
        player->this_bag->get_item(item_type::weapon, weapon_id::iron_sword)->equip(player);
        show(event_id::voyage_menu);
        press("继续远航");
        ASSERT_EQ(shown_id(), event_id::shipwreck);
        press_first();
        if (scene().life_ended) {
            ++drowned;
            continue;
        }
        EXPECT_EQ(window(), nullptr);
        EXPECT_FALSE(game().xiulianing);
        EXPECT_EQ(player->weapon, nullptr);
        EXPECT_EQ(player->this_bag->get_list().size(), 2);
        EXPECT_LT(player->this_bag->get_item_num(item_type::wupin, wupin_id::wood), 9);
    }
    EXPECT_TRUE(drowned > 0 && drowned < wrecks);
}

TEST_F(voyage, the_deep_is_met_at_sea_and_the_mermaids_charm_saves_from_it) {
    be_at_sea();
    player->change_power_rank(pr_type::none, 4);
    player->recovery_all_hp_mp();
    character_tool::become_partner(add_bystander());
    show(event_id::mermaid_song);
    press("割网");
    press_first();

    // From a count of 19, the next leg out leads to the horde of fish-men and from there to the
    // beast of the deep.
    game().boat_count = 19;
    show(event_id::leg_out);
    press_first();
    ASSERT_EQ(shown_id(), event_id::fish_men_horde);
    fight(battle_result::won);
    read_until(event_id::deep_sea_beast);
    EXPECT_EQ(player->this_bag->get_item_num(item_type::wupin, wupin_id::metal), 200);
    // Losing to the beast does not end the life here: the story goes on to the shore and then back
    // to the voyage menu.
    fight(battle_result::lost);
    read_until(event_id::deep_sea_ashore);
    press_first();
    EXPECT_EQ(shown_id(), event_id::voyage_menu);

    // A further leg passes without the horde or the beast, so the deep is not met again right
    // after it.
    show(event_id::leg_out);
    press_first();
    EXPECT_EQ(shown_id(), event_id::voyage_menu);
}

TEST_F(voyage, nobody_wakes_a_lone_sailor_from_the_light) {
    // No companion was added, so the text has no waking and the only choice left ends the life.
    show(event_id::deep_sea_lure);
    EXPECT_THAT(shown_text(), ::testing::Not(HasSubstr("惊醒")));
    EXPECT_THAT(captions(), ElementsAre("结束转生"));
    press_first();
    EXPECT_THAT(screens.dead_text, HasSubstr("深海巨兽"));
}

TEST_F(voyage, a_companion_who_has_parted_since_the_start_shares_no_watch) {
    // Shown directly with nobody aboard, as when the companion leaves after the event was drawn.
    // The text must not mention one, and a single confirmation remains.
    show(event_id::sea_companion);
    EXPECT_THAT(shown_text(), ::testing::Not(HasSubstr("同伴")));
    EXPECT_THAT(captions(), ElementsAre("确定"));
}

TEST_F(voyage, the_third_fever_cured_teaches_the_plague) {
    player->add_life_skill(life_skill_id::medicine, 1);
    for (int cure = 0; cure < 3; ++cure) {
        // Runs before each cure, after zero, one and two of them, which proves that the skill
        // comes neither early nor from the medicine skill itself.
        EXPECT_FALSE(contains(player->skill_library, skill_ids::sea_plague));
        show(event_id::sea_fever);
        press("治疗");
    }
    EXPECT_TRUE(contains(player->skill_library, skill_ids::sea_plague));
}

TEST_F(voyage, the_bird_reef_the_driftwood_and_a_merchantman_met_again_are_told_as_repeats) {
    // Each row gives the event, the choice that leaves it, a phrase of the first telling and a
    // phrase of the second.
    expect_told_again({
        {event_id::sea_catch, "开船", "近了才闻出", "隔着老远你便闻出来了"},
        {event_id::sea_driftwood, "捆好", "一家小螃蟹", "年年都有散在风里的"},
        {event_id::sea_merchant, "作别", "老舵工", "跑海的人个个听过的话"},
    });
}

TEST_F(voyage, the_friendly_monster_pays_only_for_a_fish) {
    show(event_id::friendly_sea_monster);
    press("喂");
    EXPECT_TRUE(player->this_bag->get_list().empty());

    give_item(item_type::food_mate, food_mate_id::yellow_croaker);
    show(event_id::friendly_sea_monster);
    press("喂");
    EXPECT_TRUE(player->this_bag->get_range_by_type(item_type::food_mate).empty());
    // No food_mate is left, so the single entry in the bag is the monster's payment and not the
    // fish.
    EXPECT_EQ(player->this_bag->get_list().size(), 1);
}

}  // namespace
}  // namespace qingya
