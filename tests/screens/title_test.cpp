/*
 * Covers the title scene: the intro, repainting at rest, the book, name entry, the list of saves
 * and the return after death. The tests start at the title and call `enter_game` where a saved
 * slot is needed. Slots are checked in the list shown and through `base_save::list_slots`.
 */
#include <QEvent>
#include <QWidget>

#include "activities/game_session.hpp"
#include "platform/files.hpp"
#include "screens/screen_test.hpp"
#include "support/wording.hpp"
#include "world/save_info.hpp"

namespace qingya {
namespace {

using title = screen_test;

TEST_F(title, the_intro_types_itself_until_a_press_completes_it) {
    // Half a second types 《闻道古 but not yet 卷, so both a stalled and an instant text fail.
    play(R"(
        wait 0.5
        expect 《闻道古
        expect-not 《闻道古卷
        press 跳过
        expect 道亦谪令无穷轮回。
        press 继续
        expect-not 闻道古卷
        expect [版本限定]
    )");
}

TEST_F(title, a_screen_at_rest_is_not_repainted) {
    struct paint_counter : QObject {
        // The comma operator counts the paint event and still returns false, so the event goes on
        // to the widget.
        bool eventFilter(QObject*, QEvent* event) override { return paints += event->type() == QEvent::Paint, false; }
        int paints = 0;
    } counter;
    skip_intro();
    // Lets the screen come to rest before the counting starts.
    user.wait(1);
    user.game_shell().canvas().surface().installEventFilter(&counter);
    user.wait(5);
    user.wait(5);
    EXPECT_EQ(counter.paints, 0);
    // Shows that the filter does see paints; otherwise the zero above would prove nothing.
    play("press 灵魂碎片\nwait 1");
    EXPECT_GT(counter.paints, 0);
}

TEST_F(title, the_book_turns_its_pages_and_explains_its_entries) {
    skip_intro();
    play(R"(
        press 成就图鉴
        press 上一页
        expect 已经是第一页了
        press 下一页
        expect 2/10
        press 天赋组合
        expect 1/10
        press 成就
        press 再世为人
        expect (未达成)
    )");
}

TEST_F(title, a_new_game_takes_a_name_of_ideographs_only) {
    skip_intro();
    // Letters, digits, spaces and punctuation are dropped: a林1 becomes 林, and 青 崖。 becomes 青崖.
    play(R"(
        press 开始游戏
        press 姓
        type a林1
        press 名
        type 青 崖。
        press 确定
    )");
    EXPECT_EQ(game().player->name, "林青崖");
}

TEST_F(title, a_damaged_slot_is_listed_beside_one_that_loads) {
    enter_game();
    messages().load_title_scene();
    file_tool::create_folder(data_folder / "game_data7");
    file_tool::write_all_text(data_folder / "game_data7/game_info.bin", "broken");
    skip_intro();
    play("press 读取存档\nexpect 林青崖\nexpect game_data7/game_info.bin不是本游戏的存档文件");
    // The damaged slot is listed but has no 读取 of its own, so there is no second one to press.
    EXPECT_FALSE(user.can_press("读取 #2"));
    EXPECT_THAT(user.cut_off_texts(), testing::IsEmpty());
    for (const std::string& shown : user.texts()) EXPECT_THAT(latin_words(shown), testing::IsEmpty()) << shown;

    play("press 删除 #2\nexpect-not game_info.bin\npress 读取\nexpect 大道禁制");
    EXPECT_THAT(base_save::list_slots(), testing::ElementsAre(1));
}

TEST_F(title, death_returns_here_and_a_completed_rebirth_deletes_the_slot) {
    enter_game();
    game_session::end_rebirth("血气亏损");
    // The first 完成转生 is backed out of with 返回; the slot goes after the second is confirmed and
    // carried through.
    play(R"(
        expect 你因为血气亏损而亡
        press 完成转生
        press 返回
        press 完成转生
        press 确定
        expect 需要灵魂碎片
        press 沉入黑暗
        press 关闭
    )");
    EXPECT_TRUE(user.can_press("开始游戏"));
    EXPECT_THAT(base_save::list_slots(), testing::IsEmpty());
}

}  // namespace
}  // namespace qingya
