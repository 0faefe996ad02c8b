/*
 * Plays the opening story, from the choice of a treasure to the arrival in the capital, and checks
 * what differs for a sprite. Long stretches are walked with press_first until a known event is
 * reached, and named captions are pressed only where the choice matters. The long test first puts
 * the world into its state before the story, because the story itself has to change the place and
 * lift the locks.
 */
#include "events/scripts/script_tools.hpp"
#include "support/story_test.hpp"
#include "world/map_tool.hpp"

namespace qingya {
namespace {

using ::testing::HasSubstr;
using ::testing::SizeIs;

using opening_story = story_test;

TEST_F(opening_story, each_treasure_is_the_one_promised) {
    for (const std::string treasure : {"乾坤袋", "桃花溪隐", "天衍玄阳符", "青玉丹炉"}) {
        // Starts the opening over for each treasure. The promise is checked against the tips of
        // the window that follows the choice.
        show(event_id::opening);
        press(treasure);
        EXPECT_THAT(window()->this_event.tips, HasSubstr(treasure));
    }
}

TEST_F(opening_story, leads_from_the_cliff_to_the_capital_and_the_first_checklist) {
    // The order matters: the player is moved to the cliff before the capital is erased, so the
    // current place always exists. The capital is then built anew.
    map_tool::start_pe(place_id::cliff_bottom);
    game().set_place(place_id::cliff_bottom, false);
    game().place_entitys.erase(place_id::capital);
    map_tool::start_pe(place_id::capital);
    // All three locks start closed, so finding them open at the end proves that the story opened
    // them.
    game().can_ac = game().can_move_map = game().can_run_time = false;

    show(event_id::opening);
    while (shown_id() != event_id::element_training) press_first();
    EXPECT_THAT(captions(), SizeIs(8));
    press("火炁");
    EXPECT_FLOAT_EQ(player->fire, 5);
    press_first();
    game().tam->process_task(task_id::equip_skill);
    EXPECT_EQ(shown_id(), event_id::avatar_trial);

    show(event_id::avatar_trial_won);
    press("绕开");
    press("滚下陡坡");
    // Hurt on purpose, since a player already at full health would hide whether the next step
    // heals.
    player->hp = 1;
    press_first();
    finish_talk();
    EXPECT_FLOAT_EQ(player->hp, player->max_hp);
    EXPECT_THAT(window()->inert_buttons, SizeIs(7));
    while (window()) press_first();

    EXPECT_EQ(game().now_place, place_id::capital);
    // The cliff is left for good: its place is removed from the world, not just left behind.
    EXPECT_FALSE(game().place_entitys.contains(place_id::cliff_bottom));
    EXPECT_TRUE(game().can_ac && game().can_move_map && game().can_run_time);
    EXPECT_TRUE(player->this_bag->contains_item(item_type::danyao, danyao_id::qi_gathering_pill, 1, item_rank::pink));
    EXPECT_TRUE(game().tam->contains(task_id::gain_cultivation));
}

TEST_F(opening_story, a_sprite_has_its_own_way_in) {
    player->this_race = race::white_rhino_sprite;
    show(event_id::opening);
    EXPECT_THAT(shown_text(), HasSubstr("灵貂"));
    show(event_id::element_training);
    press("体魄");
    EXPECT_EQ(shown_id(), event_id::first_breath_sprite);
}

}  // namespace
}  // namespace qingya
