/*
 * Plays one life from character creation to rebirth, including a save and a load on the way. The
 * helpers are stages that must run in the order the test calls them, since each relies on what the
 * earlier ones brought about. Stories and fights that a press leads to are worked off by `read_on`
 * before the next stage. The game state is read for checks and not written.
 */
#include "combat/fight_plane.hpp"
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/ids/achievement.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/task.hpp"
#include "events/event_entity.hpp"
#include "events/talk_system.hpp"
#include "screens/screen_test.hpp"
#include "world/data_manager.hpp"
#include "world/save_info.hpp"
#include "world/system_data.hpp"
#include "world/task_manager.hpp"
#include "world/time_manager.hpp"

namespace qingya {
namespace {

// Nothing here sets the game state: all of it comes about by presses.
class whole_life : public screen_test {
protected:
    // Replaces the usual preparation and enters no game, so the life begins at the title.
    void SetUp() override { user.paints = false; }

    // Strikes with the last skill at the first opponent, whatever comes of it.
    void fight_step() {
        // Does one thing per call and returns, because `read_on` looks again at what is open after
        // each step.
        if (user.can_press("跳过教程")) return user.press("跳过教程");
        if (!battle().run_plane.is_shown()) return user.wait(1);
        play("press 功法\npress |");
        const battle_menu::entry first = battle().run_plane.entries().front();
        // A first entry without a target means that the skill reaches nobody. The menu is then
        // left by its back entry and the turn is spent on 调息.
        user.press(first.target ? first.caption : battle_menu::back_caption);
        if (!first.target) user.press("调息");
    }

    // Takes the first choice of every story window, and fights what that leads to.
    void read_on() {
        for (int steps = 0; event_entity::current() || talk_system::instance().is_open || battle().is_open(); ++steps) {
            // Bounds the loop, so a story or fight that never ends fails with a dump of the screen
            // instead of hanging.
            ASSERT_LT(steps, 500) << user.dump();
            // A battle takes precedence over a story or dialogue that is open at the same time.
            battle().is_open() ? fight_step() : user.press(*user.pressables().front());
        }
    }

    // For presses that may open a story or a fight, which would block the next press.
    void press_and_read(const std::string& caption) {
        user.press(caption);
        read_on();
    }

    void create_character() {
        skip_intro();
        play(R"(press 开始游戏
                press 姓
                type 林
                press 名
                type 青崖
                press 确定
                press 较少
                press 确定
                press 人族
                press 转生)");
    }

    void pass_opening() {
        read_on();
        // A method has to be in its slot before a skill can be dragged into one. Closing the sheet
        // can bring up further stories, hence the second `read_on`.
        play(R"(press 人物
                press 心法
                drag 引炁诀 -> 心法槽
                press 已学功法
                drag 运炁击 -> 技能插槽预制体1
                press 关闭)");
        read_on();
        play("expect 城区\npress 人物\npress 乾坤袋\npress 使用\npress 关闭");
    }

    void take_smiths_commission() {
        play("press 行动");
        press_and_read("拜访神匠");
        play("press 关闭");
        press_and_read("前往山海司");
        play("press 行动");
        press_and_read("初入山海司");
        play("press 迷失森林\npress 购买\npress 确定\npress 关闭\npress 关闭");
    }

    void cultivate_and_break_through() {
        // Five are bought here because five 灵石 go into the breakthrough below.
        play(R"(press 琳琅铺
                press 进去挑挑
                press 人造
                press 购买
                slide 5
                press 确定
                press 关闭
                press 行动
                press 修炼)");
        press_and_read("十年");
        play("press 境界突破\npress 通用1阶\npress 护道大阵");
        for (int herb = 0; herb < 5; ++herb) user.press("灵石");
        press_and_read("突破");
        play("press 关闭\npress 关闭");
    }

    void fetch_ancient_wood_heart() {
        // 猎术 is put into a slot before setting out for the hunt.
        play("press 人物\npress 心法\ndrag 猎术 -> 技能插槽预制体2\npress 关闭");
        play("press 地图\npress 雾隐林海");
        press_and_read("前往");
        while (user.can_press("调查狩猎目标")) press_and_read("调查狩猎目标");
        // The investigation is repeated until its button is gone, and so is 采集 after the hunt, so
        // the number of rounds may vary.
        press_and_read("狩猎");
        while (user.can_press("采集")) press_and_read("采集");
        play("press 关闭\npress 任务\npress 神匠\npress 古木心\npress 交付");
        press_and_read("确定");
        play("press 关闭");
    }
};

TEST_F(whole_life, is_played_by_presses_from_the_title_menu_to_the_rebirth) {
    create_character();
    pass_opening();
    // Stops here if actions are barred, as the later stages press 行动.
    ASSERT_TRUE(game().can_ac);

    cultivate_and_break_through();
    EXPECT_GE(game().tm->now_year, 10);
    ASSERT_EQ(game().player->max_rank(), 2);

    take_smiths_commission();
    fetch_ancient_wood_heart();
    EXPECT_TRUE(game().tam->contains_old_task(task_id::smith_commission));

    play("press 存档\nexpect 存档成功\npress 设置\npress 返回主菜单");
    skip_intro();
    play("press 读取存档\npress 读取 #2\nexpect 林青崖\nexpect 大道禁制");
    // The loaded game must still hold what the earlier stages brought about.
    EXPECT_TRUE(game().player->contains_buff(buff_id::dao_restriction));
    EXPECT_TRUE(game().can_zhizuo);

    play(R"(press 设置
            press 结束转生
            expect 请重新来过吧
            press 完成转生
            press 确定
            press 沉入黑暗)");
    EXPECT_THAT(base_save::list_slots(), testing::IsEmpty());
    // Read from the system data and not from a slot, so it outlasts the life whose slots are gone.
    EXPECT_THAT(system_data::load_achievement(), testing::Contains(achievement_id::first_rebirth));
}

}  // namespace
}  // namespace qingya
