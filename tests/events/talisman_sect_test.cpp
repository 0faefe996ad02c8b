/*
 * Plays the talisman sect's story from the ferryman's test of strength to the foundling's illness,
 * through the windows a player would read. A test sets up membership, place and tasks, opens an
 * event, presses captions and then checks the text shown and what is left in tasks, bag and
 * contribution. The tasks carry the story from event to event: foundling_ill opens the search for
 * the leaf when none is at hand, and the leaf events close it again. A second fixture repeats the
 * end of that search for a player who has been expelled meanwhile.
 */
#include <tuple>

#include "core/character_ac.hpp"
#include "core/ids/event.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/place.hpp"
#include "core/ids/task.hpp"
#include "platform/text.hpp"
#include "support/memberships.hpp"
#include "support/story_test.hpp"
#include "world/place_entity.hpp"
#include "world/task_manager.hpp"

namespace qingya {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using talisman_sect = story_test;

TEST_F(talisman_sect, the_ferryman_waits_until_the_applicant_is_strong_enough) {
    go_to(place_id::harbour);
    player->this_bag->space = 20;
    // Both attributes stand one short of ten. Raising water alone to 10 further down is enough to
    // get the boat, so ground may stay at 9.
    player->water = player->ground = 9;
    // The repeat event is shown twice because a second refusal, too, must leave ferryman_again in
    // the harbour's list; otherwise a weak applicant could not come back later.
    for (const int visit : {event_id::ferryman, event_id::ferryman_again, event_id::ferryman_again}) {
        show(visit);
        press("确定");
        EXPECT_TRUE(ac_event::contains(game().now_stay_place()->ac_list, event_id::ferryman_again));
    }
    player->water = 10;
    show(event_id::ferryman_again);
    EXPECT_THAT(shown_text(), HasSubstr("木牌")) << "the boat that the crossing sails in";
    // The captions form one path, each found in the window that the press before it opened, so
    // their order matters.
    for (const char* caption : {"前往遥苍", "跳上岛", "吃饭", "土符", "捧起来"}) press(caption);
    EXPECT_EQ(player->team, team_type::yaocang);
    EXPECT_EQ(game().now_place, place_id::talisman_sect);

    show(event_id::learn_first_talisman);
    EXPECT_THAT(game().fulu_book, ElementsAre(fulu_id::basic_ground));
    // Learning comes first: the talisman pressed here is the one that the lesson has just put into
    // fulu_book. The check reads the recorded screen call, not a real screen.
    show(event_id::make_talisman);
    press("垒土符");
    EXPECT_THAT(screens.calls, ::testing::Contains("open_fulu_plane"));
}

TEST_F(talisman_sect, a_seniors_lesson_is_taught_once_and_then_built_on) {
    join(team_type::yaocang);
    // The element type is deduced from the first entry, which is why it alone spells out
    // std::tuple; the bare lists after it convert to that type.
    for (const auto& [visit, first, again] :
         {std::tuple{event_id::talisman_senior_errand, "他这才说了今天的第二句话", "这一整天他只说了一句话"},
          {event_id::talisman_junior_errand, "居然在水上完完整整地停了一息", "要比上一回多出一息"},
          {event_id::talisman_healing_errand, "前八个,你头一回说的也都对", "你已不大理会了"}}) {
        show(visit);
        EXPECT_THAT(shown_text(), HasSubstr(first)) << visit;
        press_first();
        show(visit);
        EXPECT_THAT(shown_text(), HasSubstr(again)) << visit;
        // Finding the repeat text is not enough, since an event that told the lesson again and
        // added a line would pass the check above.
        EXPECT_THAT(shown_text(), Not(HasSubstr(first))) << visit;
    }
}

// Water of 12 is over the 10 that won the crossing in the first test, so it is the second realm
// that leaves a single choice. The task is added beforehand so that its removal can be seen.
TEST_F(talisman_sect, the_second_realm_is_turned_away_for_good) {
    game().tam->add_task(task_id::join_talisman_sect);
    player->water = 12;
    player->change_power_rank(pr_type::none, 2);
    show(event_id::ferryman);
    EXPECT_THAT(captions(), ElementsAre("确定"));
    EXPECT_FALSE(game().tam->contains(task_id::join_talisman_sect));
}

TEST_F(talisman_sect, paper_and_contribution_follow_the_realm) {
    join(team_type::yaocang);
    // The rank decides the yield: at 3 one round of paper making brings 6 contribution and blue
    // paper.
    player->change_power_rank(pr_type::yaocang, 3);
    show(event_id::make_talisman_paper);
    press("确定");
    EXPECT_EQ(team::player_team()->member_gongxian.at(0), 6);
    EXPECT_TRUE(player->this_bag->contains_item(item_type::wupin, wupin_id::talisman_paper, 1, item_rank::blue));
}

TEST_F(talisman_sect, the_foundlings_story_waits_for_the_player_to_come_home) {
    join(team_type::yaocang);
    character_tool::creat_npc(npc_id::talisman_foundling);
    go_to(place_id::capital);
    show(event_id::foundling_initiated);
    press("确定");
    EXPECT_TRUE(game().tam->contains(task_id::return_for_poisoning));

    // No event is shown between this move and the next press: coming home must open the waiting
    // story by itself, on the strength of the task left in the capital.
    map_tool::move_to_place(place_id::talisman_sect, false, false);
    press("确定");
    EXPECT_THAT(shown_text(), HasSubstr("方丈"));
    EXPECT_TRUE(game().tam->contains(task_id::find_ice_heart_leaf));
    show(event_id::ice_leaf_search);
    press("抢了叶子");
    EXPECT_FALSE(game().tam->contains(task_id::find_ice_heart_leaf));

    show(event_id::foundling_return);
    press("确定");
    press("进屋");
    // The pearl event is opened by the end of the dialogue, so the talk has to be played out
    // before the window is checked.
    finish_talk();
    EXPECT_EQ(shown_id(), event_id::foundling_pearl);
}

// The boat comes at the change of era; a disciple who is away then sees it only on coming home, months later.
TEST_F(talisman_sect, the_foundling_is_retold_to_a_disciple_who_comes_home_late) {
    join(team_type::yaocang);
    go_to(place_id::talisman_sect);
    show(event_id::foundling_found);
    EXPECT_THAT(shown_text(), Not(HasSubstr("赶回岛上")));
    press("挤羊奶");

    // Adding the task by hand puts the player in the position of someone who was away when the
    // boat came. The event reads it to choose the late telling and then uses it up.
    game().tam->add_task(task_id::return_for_foundling);
    show(event_id::foundling_found);
    EXPECT_THAT(shown_text(), HasSubstr("赶回岛上"));
    EXPECT_THAT(shown_text(), HasSubstr("只有一头山羊"));
    EXPECT_FALSE(game().tam->contains(task_id::return_for_foundling));
}

TEST_F(talisman_sect, seniors_away_with_the_player_do_not_tell_of_the_boat_they_never_saw) {
    join(team_type::yaocang);
    go_to(place_id::talisman_sect);
    // As a partner he has travelled home with the player, so he cannot also have stood on the
    // shore. The retelling has to count him among those returning and drop the line that places
    // him beside the boat.
    character_tool::become_partner(character_tool::find_character_by_id(npc_id::talisman_elder_disciple));
    game().tam->add_task(task_id::return_for_foundling);
    show(event_id::foundling_found);
    EXPECT_THAT(shown_text(), HasSubstr("同你一道回来的人"));
    EXPECT_THAT(shown_text(), HasSubstr("师父才涉水"));
    EXPECT_THAT(shown_text(), HasSubstr("“小满,去问问"));
    EXPECT_THAT(shown_text(), Not(HasSubstr("师兄在一旁")));
}

// While the search for the leaf lasts she lies in a fever, and her days say so; once it is over they are hers again.
TEST_F(talisman_sect, the_foundling_lies_in_a_fever_until_the_leaf_comes) {
    join(team_type::yaocang);
    character_tool::creat_npc(npc_id::talisman_foundling);
    const auto qinghe = character_tool::find_character_by_id(npc_id::talisman_foundling);
    // Clearing near_list first keeps an earlier call's entries out of the result; a laugh from
    // before the illness would otherwise fail the check made during it. Forty runs give a
    // particular line ample chance to turn up.
    const auto days = [&] {
        qinghe->near_list.clear();
        for (int i = 0; i < 40; ++i) character_ac(routine_id::daily_activity, qinghe).run();
        return text::join(qinghe->near_list, "\n");
    };
    EXPECT_THAT(days(), HasSubstr("海水便笑"));

    show(event_id::foundling_ill);
    press("确定");
    ASSERT_TRUE(game().tam->contains(task_id::find_ice_heart_leaf));
    // Kept in a variable so that both checks read the same forty days.
    const std::string ill = days();
    EXPECT_THAT(ill, Not(HasSubstr("笑")));
    EXPECT_THAT(ill, HasSubstr("昏睡"));

    show(event_id::ice_leaf_snatched);
    EXPECT_THAT(days(), HasSubstr("海水便笑"));
}

// The crevice closes behind whoever runs from its guardian, so the search is over then and there: the deadline, whose
// text blames a player who never went, must not come after it.
TEST_F(talisman_sect, running_from_the_leafs_guardian_ends_the_search_without_blame) {
    join(team_type::yaocang);
    character_tool::creat_npc(npc_id::talisman_foundling);
    show(event_id::foundling_ill);
    press("确定");
    ASSERT_TRUE(game().tam->contains(task_id::find_ice_heart_leaf));
    // Taken after the illness is announced, so that the comparison at the end covers the flight
    // and the months after it and nothing earlier.
    const int master_liking = character_tool::find_character_by_id(npc_id::talisman_master)->get_heart_value(0);

    go_to(place_id::fangzhang_island);
    show(event_id::ice_leaf_search);
    press("会一会");
    press("斩了");
    end_battle(battle_result::fled);
    std::string read;
    // Four months are played so that a deadline still pending would have time to arrive. Each
    // round first reads the open windows, at most 20 of them, then spends one action point more
    // than is left, which turns the month.
    for (int month = 0; month < 4; ++month) {
        for (int step = 0; window() && step < 20; ++step) {
            read += shown_text();
            press_first();
        }
        game().remove_ac_point(game().now_ac_point + 1);
        frames().settle();
    }
    EXPECT_FALSE(game().tam->contains(task_id::find_ice_heart_leaf));
    EXPECT_THAT(read, HasSubstr("清荷的烧退了"));
    EXPECT_THAT(read, Not(HasSubstr("迟迟未到")));
    EXPECT_EQ(team::player_team()->member_gongxian.at(0), 0);
    EXPECT_EQ(character_tool::find_character_by_id(npc_id::talisman_master)->get_heart_value(0), master_liking);
}

// Expelled while the girl lies ill, the player still hears how the search ends, but as one the isle no longer takes
// in: no fellow disciple, no master at the bedside, whether the guardian falls or the player runs.
struct expelled_during_the_search : story_test {
    // Returns all the text read after the battle. The words an outsider must not meet are checked
    // here for either result, so the tests below add just the line that belongs to their own
    // ending.
    std::string end_the_search(battle_result result) {
        join(team_type::yaocang);
        character_tool::creat_npc(npc_id::talisman_foundling);
        show(event_id::foundling_ill);
        press("确定");
        // The expulsion falls between the illness, which is met as a member, and the fight, so the
        // search is already open when the player loses the sect.
        game().player->change_team(team_type::none);

        go_to(place_id::fangzhang_island);
        show(event_id::ice_leaf_search);
        press("会一会");
        press("斩了");
        end_battle(result);
        std::string read;
        for (int step = 0; window() && step < 20; ++step) {
            read += shown_text();
            press_first();
        }
        EXPECT_THAT(read, Not(HasSubstr("同门")));
        EXPECT_THAT(read, Not(HasSubstr("师父")));
        EXPECT_THAT(read, Not(HasSubstr("师兄")));
        return read;
    }
};

// Flight is told to the expelled player with the same line about the fever that a member reads.
TEST_F(expelled_during_the_search, running_from_the_guardian) {
    EXPECT_THAT(end_the_search(battle_result::fled), HasSubstr("清荷的烧退了"));
}

TEST_F(expelled_during_the_search, felling_the_guardian) {
    EXPECT_THAT(end_the_search(battle_result::won), HasSubstr("清荷醒了"));
}

TEST_F(talisman_sect, the_caves_leaves_ripen_in_six_years_and_one_at_hand_saves_the_search) {
    join(team_type::yaocang);
    go_to(place_id::cold_cave);
    // The counter runs to 72 months, six years: at 70 the text names the 2 that are missing, and
    // at 72 the harvest goes through and sets it back to 0.
    game().now_stay_place()->set_data("bingxinye_cd", 70);
    show(event_id::ice_leaf_harvest);
    EXPECT_THAT(shown_text(), HasSubstr("还需等待2月"));
    game().now_stay_place()->set_data("bingxinye_cd", 72);
    show(event_id::ice_leaf_harvest);
    EXPECT_EQ(game().now_stay_place()->get_data("bingxinye_cd"), 0);

    // The harvest has put leaves in the bag, so the illness is settled on the spot: contribution
    // stands at 40, three leaves remain and no search is opened.
    show(event_id::foundling_ill);
    EXPECT_EQ(team::player_team()->member_gongxian.at(0), 40);
    EXPECT_EQ(player->this_bag->get_item_num(item_type::lingbao, lingbao_id::ice_heart_leaf), 3);
    EXPECT_FALSE(game().tam->contains(task_id::find_ice_heart_leaf));
}

}  // namespace
}  // namespace qingya
