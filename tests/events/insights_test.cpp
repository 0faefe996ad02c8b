/*
 * Covers three ways of gaining knowledge: choosing an insight, composing an ability and drawing a
 * talisman from the season. Each test prepares the player, opens the event and presses its
 * choices, then checks the lasting result on the player, the skill or the game. The choices are
 * rebuilt after a press, so a caption such as 效果一 can stand for a different effect each time.
 */
#include "combat/skill.hpp"
#include "combat/skill_system.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/method.hpp"
#include "platform/numbers.hpp"
#include "support/story_test.hpp"
#include "world/time_manager.hpp"

namespace qingya {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using insights = story_test;

TEST_F(insights, an_insight_chosen_is_recorded_and_told) {
    player->change_power_rank(pr_type::none, 2);
    show(event_id::choose_insight);
    // Read from the window instead of being written out, so the test holds whichever insights are
    // offered.
    const std::string last = captions().back();
    press(last);
    EXPECT_THAT(player->wudao, ::testing::SizeIs(1));
    EXPECT_THAT(shown_text(), HasSubstr("你感悟的大道是" + last));
}

TEST_F(insights, an_ability_is_made_of_three_effects_of_different_kinds) {
    skill_system::add_skill_system(player, method_id::basic_body);
    player->now_skill_system = method_id::basic_body;
    show(event_id::create_ability);
    // The first pick is cleared, so it must leave no trace in the result. Once an effect and its
    // element are settled, the other effect of that kind, the one with 145%, must be gone from the
    // list.
    for (const char* caption : {"效果三", "清除选择", "效果二", "体魄"}) press(caption);
    EXPECT_THAT(shown_text(), ::testing::Not(HasSubstr("145%")));
    press("效果一");  // regaining qi, now first in the list
    press("效果三");
    EXPECT_THAT(captions(), ElementsAre("完成创造"));
    press("完成创造");

    // The skill id is kept as a number in shentong.x and has to be converted before the lookup.
    const auto ability = skill::get_skill_by_id(to_int(player->find_now_skill_system()->shentong.x));
    // The leading numbers 0, 2 and 4 all differ, which shows three kinds of effect in the order
    // they were picked.
    EXPECT_THAT(ability->models, ElementsAre("0=3=0=1.2=1=5", "2=0=0=1=0", "4=0=0=1=0=0"));
    EXPECT_EQ(ability->mp, 60);
    EXPECT_EQ(ability->cd, 6);
    EXPECT_FALSE(contains(game().temp_value, "creat_skill_model_num"));
}

TEST_F(insights, each_season_yields_its_talisman_once) {
    game().tm->now_season = season::autumn;
    // Two tries are given and one is spent. With one still left, the second showing offers no
    // talisman, so it is the season that is used up and not the tries.
    player->set_data("ganwufulu", 2);
    show(event_id::talisman_insight);
    press("季节(100)");
    EXPECT_THAT(game().fulu_book, ElementsAre(fulu_id::autumn));
    EXPECT_EQ(player->get_data("ganwufulu"), 1);
    show(event_id::talisman_insight);
    EXPECT_THAT(captions(), ::testing::SizeIs(1));
}

}  // namespace
}  // namespace qingya
