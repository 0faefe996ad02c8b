/*
 * Exercises the main screen and what it opens: character creation, stories, actions, quests, a
 * breakthrough and the settings. Tests on `main_road` begin inside a loaded game, while the
 * creation tests begin at the title. An open story blocks the buttons around it, so tests clear
 * stories with `read_on` before pressing on. Results are checked in the texts shown as well as in
 * the game state.
 */
#include "core/bag.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/place.hpp"
#include "core/ids/talk.hpp"
#include "core/ids/task.hpp"
#include "events/event_entity.hpp"
#include "events/talk_system.hpp"
#include "platform/application.hpp"
#include "platform/files.hpp"
#include "platform/text.hpp"
#include "screens/screen_test.hpp"
#include "world/home.hpp"
#include "world/task.hpp"
#include "world/task_manager.hpp"

namespace qingya {
namespace {

using testing::IsEmpty;

// Needs an open story window, because `current()` is empty without one.
int shown_event() { return event_entity::current()->this_event.id; }

class main_road : public game_screen_test {
protected:
    // Takes the last choice of every story window until none is left.
    void read_on() {
        while (event_entity::current()) user.press(*user.pressables().back());
    }
};

TEST_F(main_road, the_bars_follow_when_a_wound_takes_effect) {
    player->add_buff(buff_id::heavy_wound);
    // The buff was added directly and not by a press, so the screen gets time to catch up before
    // it is read.
    user.settle();
    user.press("行动");
    EXPECT_TRUE(user.shows(text::fixed(player->hp, 0) + "/" + text::fixed(player->max_hp, 0)));
}

TEST_F(screen_test, creation_leads_through_name_options_and_talents_to_the_opening) {
    skip_intro();
    play("press 开始游戏\npress 随机取名\npress 女\npress 困难\npress 较少");
    EXPECT_FALSE(user.can_press("存档"));
    // 妖族 and 蛛 alone do not settle the race: 转生 is refused until a sub-race is picked, which the
    // next presses do.
    play("press 确定\npress 妖族\npress 蛛\npress 转生\nexpect 你还未选择子种族");
    EXPECT_THAT(user.cut_off_texts(), IsEmpty());
    user.press(character::get_race_name(race::silk_spider_sprite));
    user.press("转生");

    EXPECT_EQ(game().player->gender, gender::female);
    EXPECT_EQ(game().player->this_race, race::silk_spider_sprite);
    EXPECT_EQ(game().setting->hard, world_setting::game_hard::hard);
    while (shown_event() == event_manager::free_text) user.press("确定");
    // Free-text windows may come before the opening; the loop above confirms them one by one until
    // another event shows.
    EXPECT_EQ(shown_event(), event_id::opening);
    EXPECT_FALSE(user.can_press("存档"));
}

TEST_F(screen_test, creation_goes_on_when_the_data_folder_cannot_be_written) {
    // A plain file stands where a folder would be needed, so `file/saves` cannot be created,
    // whatever the user's permissions are.
    file_tool::write_all_text(data_folder / "file", "");
    application::set_data_folder(data_folder / "file" / "saves");
    skip_intro();
    // Each 知道了 closes the message that follows the step before it. Creation must still get through
    // to the opening.
    for (const char* caption : {"开始游戏", "知道了", "随机取名", "知道了", "确定", "知道了", "人族", "转生"})
        user.press(caption);
    EXPECT_EQ(shown_event(), event_id::opening);
    // The exchange empties `user.errors`, which the destructor of `screen_test` requires to be
    // empty; the errors taken out must be failures to write.
    EXPECT_THAT(std::exchange(user.errors, {}), testing::Each(testing::HasSubstr("无法写入")));
}

TEST_F(main_road, story_windows_and_dialogues_block_the_screen_until_they_end) {
    talk_system::instance().start_talk(talk_id::opening_rescue);
    EXPECT_FALSE(user.can_press("存档"));
    while (talk_system::instance().is_open) user.press("继续");

    // 报效朝廷 is shown but cannot be pressed, and neither can 存档, until `read_on` has closed the
    // stories.
    play("expect 报效朝廷");
    EXPECT_FALSE(user.can_press("报效朝廷"));
    EXPECT_FALSE(user.can_press("存档"));
    read_on();
    play("press 存档\nexpect 存档成功");
}

TEST_F(main_road, a_long_story_with_many_choices_stays_within_reach) {
    game().em->add_temp_event("");
    // A reference, so the open window's own event grows by 40 lines and 40 choices, 第0条路 to 第39条路.
    game_event& story = event_entity::current()->this_event;
    for (int line = 0; line < 40; ++line) {
        story.info += "山外有山。\n";
        story.select.emplace("第" + std::to_string(line) + "条路", choice::close);
    }
    user.settle();
    // The choice added last must still be reachable, and `choice::close` then leaves no window
    // open.
    user.press("第39条路");
    EXPECT_FALSE(event_entity::current());
}

TEST_F(main_road, actions_spend_their_points_and_the_status_follows) {
    play("press 行动\npress 在街上闲逛");
    EXPECT_LE(game().now_ac_point, 230);
    read_on();
    play("press 修炼\npress 半年");
    read_on();
    // Half a year leads to the seventh month. The button's caption is built from the current
    // points, so a stale number on screen fails the check.
    play("press 关闭\nexpect 七月  秋季");
    EXPECT_TRUE(user.can_press("行动力:" + std::to_string(game().now_ac_point)));
    EXPECT_GT(player->get_power(), 0);
}

TEST_F(main_road, refused_presses_say_why_and_leave_the_buttons_working) {
    game().can_ac = game().can_move_map = game().can_run_time = false;
    play("press 家园\nexpect 你还没有家园\npress 过月\nexpect 无法流逝时间\npress 行动\nexpect 无法进行行动");
    play("press 前往山海司\nexpect 无法移动\npress 奇兵阁\nexpect 无法进行行动");
    // This gives the player a home, so 家园 gets past the first refusal and is now stopped by the
    // ban on moving.
    game().player_home->area_id = 0;
    play("press 家园\nexpect 无法移动");

    game().can_move_map = true;
    play("press 前往山海司\nexpect-not 奇兵阁");
    EXPECT_EQ(game().now_place, place_id::shanhai_office);
}

TEST_F(main_road, the_free_time_hint_is_given_once) {
    play("press 行动力\nexpect 此处为每月\npress 关闭\npress 行动力\nexpect-not 此处为每月");
    // This flag is what remembers that the hint was given, after the second press has shown none.
    EXPECT_TRUE(game().main_red_point[1]);
}

TEST_F(main_road, a_quest_is_tracked_then_handed_in_at_its_place) {
    game().tam->add_task(task_id::giant_snake);
    game().tam->add_task(task_id::mechanical_beast);
    play("press 任务\npress 山海司\npress 上古机关\nexpect-not 交付\npress 追踪\nexpect 目标：");

    // Makes one of the two quests ready to hand in. The page of 轩州巨蛇 must still have no control
    // captioned 交付.
    game().tam->process_task(task_id::mechanical_beast);
    play("press 任务\npress 轩州巨蛇");
    for (const ui::node* control : user.pressables()) EXPECT_NE(control->caption(), "交付");
    const money before = player->this_money;
    // Handing in takes the player to the quest's place, pays money(2, 0, 0) on top of `before` and
    // ends the tracking.
    play("press 上古机关\npress 交付\npress 确定");
    EXPECT_EQ(game().now_place, place_id::shanhai_office);
    EXPECT_EQ(player->this_money, before + money(2, 0, 0));
    play("expect 当前没有追踪的任务目标");
    read_on();
    play("press 已完成\npress 山海司\npress 上古机关\nexpect (已完成)");
}

TEST_F(main_road, the_action_menu_follows_a_disciple_who_goes_home_to_hand_in) {
    player->change_team(team_type::jianyi);
    const ref<task> errand = task::get_task_by_id(task_id::sect_stand_guard);
    // The errand is handed in at the sect itself, so 交付 moves the player while the action menu is
    // open.
    errand->place = place_id::sword_sect;
    game().tam->add_task(errand);
    game().tam->process_task(errand->id);

    play("press 行动\npress 宗门任务\npress 交付\npress 确定");
    ASSERT_EQ(game().now_place, place_id::sword_sect);
    // The menu has to follow the move: the street is gone, and one who is at the sect already
    // cannot return to it.
    EXPECT_FALSE(user.can_press("在街上闲逛"));
    EXPECT_FALSE(user.can_press("返回宗门"));
}

TEST_F(main_road, a_breakthrough_raises_the_realm_and_ends_in_an_insight) {
    player->change_power(200, element::fire);
    player->this_bag->add_item(item_type::lingbao, lingbao_id::spirit_grass, 5, item_rank::green);
    play("press 行动\npress 境界突破\npress 通用1阶\npress 护道大阵");
    for (int herb = 0; herb < 5; ++herb) user.press("灵草");
    play("expect 突破成功率+10%\npress 突破");
    read_on();

    // Looked up in the history because `read_on` has closed the windows by now.
    EXPECT_TRUE(contains(game().event_history, event_id::choose_insight));
    play("expect 通用2阶\npress 关闭\npress 关闭\nexpect /600");
}

TEST_F(main_road, settings_switch_the_credit_on_and_end_the_life) {
    player->add_wudao(0, 1);
    // The credit appears inside a story, so 悟道 is used to open one after the setting is switched.
    play("press 设置\npress 显示事件作者\npress 关闭\npress 悟道");
    user.press(*user.pressables().front());
    play("expect 作者：\npress 确定\npress 关闭\npress 设置\npress 显示事件作者\npress 结束转生\nexpect 而亡");
}

}  // namespace
}  // namespace qingya
