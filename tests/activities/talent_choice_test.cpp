/*
 * Makes a new character's choices on the talent screen and checks the point balance, the rules
 * between choices and what confirming hands to the player. Presses change the pending selection
 * and may be refused with a toast; confirm returns false while a required choice is open and
 * otherwise applies the selection to the player and the event list.
 */
#include "activities/talent_choice.hpp"

#include "core/combo.hpp"
#include "core/ids/event.hpp"
#include "core/ids/talent.hpp"
#include "support/game_test.hpp"
#include "world/system_data.hpp"

namespace qingya {
namespace {

using choosing_talents = game_test;

talent costing(int id, int point, bool is_id) { return {.id = id, .is_id = is_id, .point = point}; }

TEST_F(choosing_talents, the_points_never_go_below_zero) {
    system_data::merge_life({0}, {});
    talent_choice choice;
    // Eleven points are there to begin with. The genius costs 13 and is refused at first; the
    // beggar gives 3 back, which makes 14 and leaves 1 once the genius is bought.
    const talent beggar = costing(100, -3, true), prince = costing(101, 5, true), genius = costing(102, 13, false);

    choice.press_talent(genius);
    EXPECT_FALSE(choice.is_selected(genius));
    choice.press_talent(beggar);
    choice.press_talent(genius);
    EXPECT_EQ(choice.now_point(), 1);

    // Neither giving up the identity that pays for the rest, nor changing it, is allowed.
    for (const talent& pressed : {beggar, prince}) choice.press_talent(pressed);
    EXPECT_TRUE(choice.is_selected(beggar));
    // One toast is for the genius refused at the start and two for the presses just made. Dropping
    // the beggar would leave 1 - 3 = -2, and the prince in its place 11 - 5 - 13 = -7.
    EXPECT_EQ(screens.toasts.size(), 3);

    choice.press_talent(genius);
    choice.press_talent(prince);
    EXPECT_FALSE(choice.is_selected(beggar));
    // With the genius given up, the swap is affordable: 11 - 5 = 6.
    EXPECT_EQ(choice.now_point(), 6);
}

TEST_F(choosing_talents, a_sprite_needs_an_origin_and_a_sub_race) {
    talent_choice choice;
    const auto become_rhino = [&] {
        choice.press_origin(talent::get_by_id(talent_id::rhino_origin));
        // An origin alone is not enough; confirm has to fail until the sub-race is chosen too.
        EXPECT_FALSE(choice.confirm());
        choice.press_sub_race(choice.sub_races.at(1));
    };
    choice.select_tab(talent_choice::race_tab::sprite);
    become_rhino();
    // Opening the tab again drops the earlier sub-race, or confirm would succeed in the second
    // round. The repetition also shows that talents do not pile up.
    choice.select_tab(talent_choice::race_tab::sprite);
    become_rhino();
    EXPECT_EQ(choice.talents.size(), 10);

    ASSERT_TRUE(choice.confirm());
    EXPECT_EQ(player->this_race, race::white_rhino_sprite);
    EXPECT_TRUE(player->has_talent(talent_id::rhino_origin));
    EXPECT_FALSE(contains(game().em->temp_event_info, "rhino"));
}

TEST_F(choosing_talents, combos_are_granted_and_the_opening_comes_last) {
    talent_choice choice;
    const combo wanted = combo::get_list_by_id(3);
    // The needed talents are pressed one by one, and the combo follows from having them together.
    for (const int id : wanted.need_talent) choice.press_talent(talent::get_by_id(id));
    EXPECT_THAT(choice.combo_text, testing::HasSubstr(wanted.name));
    EXPECT_TRUE(choice.red_point);

    ASSERT_TRUE(choice.confirm());
    EXPECT_TRUE(player->has_combo(wanted.id));
    // Granting combos may queue events as well, so the opening is looked for at the end of the
    // list.
    EXPECT_EQ(game().em->event_list.back(), event_id::opening);
}

}  // namespace
}  // namespace qingya
