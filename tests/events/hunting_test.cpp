/*
 * Plays the hunts from the first rumour to the last cut: the smith's commission, the trail, the
 * fight, the butchering and the people met on the way. A beast belongs to a place and moves
 * through the states find, hunt and dead, and the events shown there read and change that state.
 * Tests often set the state directly to skip a stage, and move the player with go_to because many
 * events act on the place where the player stands. Several tests leave an event without settling
 * it and open it again, to check that the second telling differs from the first.
 */
#include <algorithm>
#include <tuple>

#include "core/character_tool.hpp"
#include "core/data_keys.hpp"
#include "core/ids/beast.hpp"
#include "core/ids/event.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/place.hpp"
#include "core/ids/skill.hpp"
#include "core/ids/task.hpp"
#include "support/memberships.hpp"
#include "support/people.hpp"
#include "support/story_test.hpp"
#include "world/hugebeast.hpp"
#include "world/place_entity.hpp"
#include "world/task.hpp"
#include "world/task_manager.hpp"
#include "world/time_manager.hpp"

namespace qingya {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using hunting = story_test;

TEST_F(hunting, the_smiths_commission_leads_to_the_wood_heart) {
    // Makes room for all that the tree yields, since the counts at the end rely on nothing being
    // left behind.
    player->this_bag->space = 20;
    show(event_id::smith_visit);
    for (const char* caption : {"推门", "问他", "替他"}) press(caption);
    EXPECT_THAT(shown_text(), HasSubstr("画图的老头"));
    press("告别");
    EXPECT_TRUE(contains(player->skill_library, skill_ids::hunting));
    // Taking the commission uses up the visit, so the smith's door is no longer offered as an
    // action here.
    EXPECT_FALSE(ac_event::contains(game().now_stay_place()->ac_list, event_id::smith_visit));

    go_to(place_id::lost_forest);
    const auto tree = game().now_stay_place()->beast;
    // One pass of the trail may not be enough, so the event is repeated until the beast has been
    // found.
    while (tree->state == hunt_state::find) {
        show(event_id::forest_trail_roots);
        press("追下去");
    }
    // Moves the tree from hunt to dead without a battle. Butchering then repeats until the place
    // has no beast left, which is what ends the next loop.
    tree->change_state();
    while (game().now_stay_place()->beast) show(event_id::beast_butchering);
    EXPECT_THAT(shown_text(), HasSubstr("所有能用的东西了"));
    EXPECT_EQ(player->this_bag->get_item_num(item_type::lingbao, lingbao_id::ancient_wood_heart), 1);
    EXPECT_FALSE(player->this_bag->contains_item(item_type::wupin, wupin_id::unappraised_herb));
    // Having the heart in the bag completes the task, with no need to go back to the smith first.
    EXPECT_TRUE(game().tam->find_now_task(task_id::smith_commission)->is_complete());
}

// The inventor nurses the player and any partners, and speaks of partners only when there are some.
TEST_F(hunting, the_rest_before_the_rematch_heals_the_party_there_is) {
    show(event_id::mechanical_beast_rematch);
    EXPECT_THAT(shown_text(), HasSubstr("你的生命、真气已回满"));
    // The partner is added between two showings of one event, so the party's size is the only
    // thing that changes the wording.
    character_tool::become_partner(add_plain_npc());
    show(event_id::mechanical_beast_rematch);
    EXPECT_THAT(shown_text(), HasSubstr("你与伙伴的生命、真气已回满"));
}

TEST_F(hunting, butchering_stops_at_an_empty_pool_and_owes_nothing_twice) {
    game().now_stay_place()->set_beast(beast_id::boar_king);
    // A reference into the place's beast, good only until the butchering, which can take a used-up
    // beast off the place.
    hugebeast& boar = *game().now_stay_place()->beast;
    // The same two pieces of meat are both the pool and the guaranteed yield. One round asks for
    // five, finds two and stops, and the guaranteed share is not paid on top, so the bag holds 2
    // and not 4 or 5.
    boar.pool = boar.must_pool = {material(food_mate_id::beast_meat, item_type::food_mate, 2, item_rank::white)};
    boar.gather_num_range = doubles(5, 5);
    boar.gather_time = 1;
    show(event_id::beast_butchering);
    EXPECT_EQ(player->this_bag->get_item_num(item_type::food_mate, food_mate_id::beast_meat), 2);

    show(event_id::beast_hunt);
    EXPECT_THAT(captions(), ::testing::ElementsAre("确定"));
}

TEST_F(hunting, the_scaled_beast_leaves_unless_it_lies_dead) {
    // Both events change this place wherever the player is, so no journey is needed.
    const auto mine = game().place_entitys.at(place_id::xuanzhou_wilds);
    for (const hunt_state state : {hunt_state::hunt, hunt_state::dead}) {
        // Puts the beast back for each pass, since the first pass ends with it gone. The state
        // must be set after this line, when there is a beast to set it on.
        show(event_id::scaled_beast_news);
        mine->beast->state = state;
        show(event_id::scaled_beast_leaves);
        EXPECT_EQ(mine->beast != nullptr, state == hunt_state::dead);
    }
}

// The mine's news a year on is what teaches 撞山, and slaying the beast takes that news off the calendar.
TEST_F(hunting, the_mine_reopens_in_the_news_only_for_one_who_lets_the_scaled_beast_be) {
    // Looks through the calendar for the event id, which is the second member of each entry.
    const auto mine_news_is_due = [] {
        return std::ranges::any_of(game().tm->time_event_list,
                                   [](const auto& due) { return std::get<1>(due) == event_id::scaled_beast_leaves; });
    };
    show(event_id::scaled_beast_news);
    EXPECT_TRUE(mine_news_is_due());
    go_to(place_id::xuanzhou_wilds);
    // Takes the beast from find to hunt, so that the fight is offered without following a trail.
    game().now_stay_place()->beast->change_state();
    show(event_id::beast_hunt);
    press("上前动手");
    // The win must do two things at once: leave the beast dead in its place and strike the coming
    // news from the calendar.
    end_battle(battle_result::won);
    EXPECT_EQ(game().now_stay_place()->beast->state, hunt_state::dead);
    EXPECT_FALSE(mine_news_is_due());
}

TEST_F(hunting, the_smith_remembers_a_visitor_who_left_without_an_answer) {
    // Three visits follow, each remembered by how far the last one went: left at the door, asked
    // but undecided, and asked again. None of them accepts the commission, because that would end
    // the visits.
    show(event_id::smith_visit);
    press("推门");
    EXPECT_THAT(shown_text(), HasSubstr("不识字"));
    press("赔个不是");
    show(event_id::smith_visit);
    press("推门");
    EXPECT_THAT(shown_text(), HasSubstr("上回没看清门上的字"));
    press("问他");
    EXPECT_THAT(shown_text(), HasSubstr("你是头一个问它的"));
    press("容我");
    show(event_id::smith_visit);
    press("推门");
    EXPECT_THAT(shown_text(), HasSubstr("想好了"));
    press("问他");
    EXPECT_THAT(shown_text(), HasSubstr("还是那桩事"));
    // The remark about being the first to ask belongs to the second visit alone, so its absence
    // shows that the answer was not simply repeated.
    EXPECT_THAT(shown_text(), Not(HasSubstr("头一个问它的")));
}

TEST_F(hunting, the_forge_stays_shut_once_the_smith_no_longer_works_there) {
    const auto smith = character_tool::find_character_by_id(npc_id::master_smith);
    ASSERT_TRUE(smith);
    // Only the smith's place changes, not the player's, so the forge is found locked. Once the
    // player follows him, the same event tells of meeting him there instead.
    smith->place = place_id::lost_forest;
    show(event_id::smith_visit);
    EXPECT_THAT(shown_text(), HasSubstr("门上落着锁"));
    EXPECT_THAT(captions(), ::testing::ElementsAre("确定"));

    go_to(place_id::lost_forest);
    show(event_id::smith_visit);
    EXPECT_THAT(shown_text(), HasSubstr("我如今不回去了"));

    // Back to the capital before he is removed, so that a missing smith is tested at the forge and
    // must read the same as one who has moved away.
    go_to(place_id::capital);
    character_tool::remove_npc(npc_id::master_smith);
    show(event_id::smith_visit);
    EXPECT_THAT(shown_text(), HasSubstr("门上落着锁"));
}

TEST_F(hunting, the_people_on_a_trail_remember_a_second_meeting) {
    expect_told_again({
        {event_id::forest_trail_woodcutter, "记下", "前日砍一棵老树", "又碰见了那个樵夫"},
        {event_id::boar_trail_hunter, "挑满水缸", "把裤管卷起来", "还记得你"},
    });
}

TEST_F(hunting, the_snakes_cast_skin_fools_the_player_only_once) {
    // The leaving choice is a retreat, so the snake lives and can be met again.
    expect_told_again({{event_id::wind_snake, "伏低身子退出谷去", "踩瘪的却只是", "这一回你没有上前去踩"}});
}

TEST_F(hunting, the_mechanical_beasts_maker_rebuilds_his_machines_only_once) {
    show(event_id::mechanical_beast_rematch);
    EXPECT_THAT(shown_text(), HasSubstr("索性换上一只水瓢"));
    // Declining keeps the rematch open, and the second telling can then speak of the ladle as
    // something already known.
    press("还没有把握");
    show(event_id::mechanical_beast_rematch);
    EXPECT_THAT(shown_text(), HasSubstr("那只顶着水瓢的"));
    EXPECT_THAT(shown_text(), Not(HasSubstr("从山里拖回来")));
}

TEST_F(hunting, the_snake_waits_in_its_valley_until_it_is_slain) {
    // Going by way of the capital makes each call a fresh arrival, which is what sets off the
    // valley's event. More than one caption means that there is something to decide besides moving
    // on.
    const auto valley_offers_fight = [this] {
        go_to(place_id::capital);
        map_tool::move_to_place(place_id::windy_valley, false, false);
        frames().settle();
        return captions().size() > 1;
    };
    // Taking the notice puts the player on the snake's trail, and unlocking the map makes the
    // valley reachable. Both are needed before the first arrival.
    show(event_id::snake_notice_taken);
    map_tool::unlock_map(place_id::windy_valley);
    EXPECT_TRUE(valley_offers_fight());
    EXPECT_THAT(shown_text(), HasSubstr("你起初当是雕的"));
    press("先退出谷去");
    EXPECT_TRUE(valley_offers_fight());
    EXPECT_THAT(shown_text(), HasSubstr("巨蛇又盘回了石柱上"));
    EXPECT_THAT(shown_text(), HasSubstr("看样子还藏着后手"));
    // Opened directly to move the encounter a stage further. After this retreat the next arrival
    // speaks of the wind, where the one before spoke of a trick still held back.
    show(event_id::wind_snake);
    press("伏低身子退出谷去");
    EXPECT_TRUE(valley_offers_fight());
    EXPECT_THAT(shown_text(), HasSubstr("还有满谷的风"));
    // Ends the trail as a slain snake would, without a battle. The next arrival then offers no
    // fight and clears the place's trigger, so later ones are quiet too.
    game().remove_temp_value(story_key::snake_trail);
    EXPECT_FALSE(valley_offers_fight());
    EXPECT_TRUE(game().now_stay_place()->enter_triger.empty());
}

}  // namespace
}  // namespace qingya
