/*
 * Exercises the parts shared by the screens: toasts, the error panel, key words, the message log,
 * the item and number pickers, portraits and the music loop. Most tests trigger a part from code,
 * then wait, press and look as a player would. The pickers answer through callbacks, so these
 * tests collect the answers and compare them at the end.
 */
#include <algorithm>

#include "core/item.hpp"
#include "core/messages.hpp"
#include "screens/common/head_image_system.hpp"
#include "screens/common/key_word_label.hpp"
#include "screens/common/music.hpp"
#include "screens/main/game_manager.hpp"
#include "screens/screen_test.hpp"

namespace qingya {
namespace {

using testing::ElementsAre;
using shared_screens = game_screen_test;

TEST_F(shared_screens, a_toast_lasts_its_time_unless_replaced_or_pressed_away) {
    global_tips::tips("先来", 2);
    play("wait 1.9\nexpect 先来");
    // A new toast takes the place of the old one and starts its own time: it is still there after
    // 1.9 seconds and gone after 2.1.
    global_tips::tips("后到", 2);
    play("wait 1.9\nexpect 后到\nexpect-not 先来\nwait 0.2\nexpect-not 后到");

    global_tips::tips("停住");
    // With time frozen a toast never runs out, so a press elsewhere must be able to remove it.
    frames().time_scale = 0;
    play("wait 10\nexpect 停住");
    user.press_at({1170, 600});
    EXPECT_FALSE(user.shows("停住"));
}

TEST_F(shared_screens, a_toast_stays_for_its_time_counted_in_fixed_steps) {
    // Steps are seconds times 50, so 6 seconds make 300. Zero and negative times count as no
    // steps, yet the toast is visible until the next one.
    const std::pair<float, int> cases[] = {{6, 300}, {2, 100}, {0, 0}, {-1, 0}, {8, 400}};
    for (const auto& [seconds, steps] : cases) {
        global_tips::tips("时辰", seconds);
        user.wait(steps * frame_loop::fixed_step);
        EXPECT_TRUE(user.shows("时辰")) << seconds;
        user.wait(frame_loop::fixed_step);
        EXPECT_FALSE(user.shows("时辰")) << seconds;
    }
}

TEST_F(shared_screens, an_error_opens_the_panel_and_the_game_goes_on) {
    log_message(log_kind::info, "闲话");
    EXPECT_FALSE(user.can_press("知道了"));
    // The first text is for the player and the second for the log only, so the panel must not show
    // it.
    guarded([] { throw failure("磁盘已满", "ENOSPC while writing pe.bin"); });
    // This error was provoked on purpose, so it is removed from those the test user has gathered.
    user.errors.clear();
    play("expect 磁盘已满\nexpect-not ENOSPC\npress 知道了\npress 消息");
}

TEST_F(shared_screens, a_key_word_explains_itself_until_a_press_elsewhere) {
    const key_string_class& word = key_string_class::get_list().front();
    auto& story = game_manager::instance().add<key_word_label>({1000, 400, 900, 0});
    story.set_string(word.name + "\n别处");
    const std::string explanation = ui::plain_text(word.info);
    user.press_at({1050, 425});
    EXPECT_TRUE(user.shows(explanation));
    // This point lies 80 below the label's top, on the second line and away from the key word.
    user.press_at({1030, 480});
    EXPECT_FALSE(user.shows(explanation));
}

TEST_F(shared_screens, the_log_shows_its_latest_line_and_opens_into_all) {
    for (const char* line : {"第一条", "第二条"}) game_tips::update_text(line, tips_type::task);
    // Folded, the log shows the latest line alone; the older one appears once it is opened.
    play("expect 【任务】第二条\nexpect-not 第一条\npress 消息\nexpect 第一条");
    messages().clear_log();
    play("expect-not 第一条\npress 收起\nexpect-not 第二条");
}

TEST_F(shared_screens, the_item_picker_closes_before_it_answers_and_never_traps) {
    const auto stone = make_ref<item>();
    stone->name = "顽石";
    std::vector<ref<item>> picks;
    const auto keep = [&](ref<item> picked) { picks.push_back(picked); };
    // Asks again from inside the answer. This works only if the picker closes before it calls
    // back, since closing afterwards would shut the second question too.
    const auto keep_and_ask_again = [&](ref<item> picked) {
        keep(picked);
        dialogs().select_item({.title = "再选", .picked = keep, .can_null = true});
    };
    dialogs().select_item({.title = "选择", .items = {stone}, .picked = keep_and_ask_again, .can_cancle = false});
    EXPECT_FALSE(user.can_press("取消"));
    play("press 顽石\npress 空");

    // With nothing to pick and cancelling forbidden the player would be stuck, so the cancel
    // button appears after all. It gives no answer, which is why picks holds two entries and not
    // three.
    dialogs().select_item({.title = "一无所有", .picked = keep, .can_cancle = false});
    play("press 取消\nexpect-not 一无所有");
    EXPECT_THAT(picks, ElementsAre(stone, ref<item>()));
}

TEST_F(shared_screens, the_number_picker_keeps_nothing_of_the_question_before) {
    std::vector<int> picks;
    const auto keep = [&](int picked) { picks.push_back(picked); };
    const auto price = [&](int count) {
        // Fails if the price of the first question is still asked for after its answer, as it
        // would be if the second question kept the old callback.
        EXPECT_TRUE(picks.empty());
        return "共" + std::to_string(count * 3) + "两";
    };
    dialogs().select_num({"购买", 2, 50, keep, price});
    // Starts at 2, so 6; sliding to 40 and adding one gives 41, so 123.
    play("expect 共6两\nslide 40\npress ＋\nexpect 共123两\npress 确定");
    dialogs().select_num({"出售", 1, 1, keep});
    // The maximum is 1, so the plus button must leave the number there.
    play("press ＋\npress 确定");
    EXPECT_THAT(picks, ElementsAre(41, 1));
}

TEST_F(shared_screens, only_the_player_has_a_portrait_of_their_own) {
    player->gender = gender::female;
    EXPECT_EQ(head_image_system(player).shown(), portrait::female);
    EXPECT_EQ(head_image_system(game().npcs.at(0)).shown(), portrait::neutral);
    EXPECT_EQ(head_image_system().shown(), portrait::neutral);
}

TEST(music, the_loop_is_audible_and_has_no_click_even_at_its_seam) {
    const std::vector<std::int16_t> samples = music::render_loop();
    const int peak = std::ranges::max(samples);
    EXPECT_GT(peak, 5000);
    int largest_jump = 0;
    // Starting from the last sample makes the first comparison measure the seam, where the loop
    // jumps from its end to its beginning.
    for (int last = samples.back(); const int sample : samples)
        largest_jump = std::max(largest_jump, std::abs(sample - std::exchange(last, sample)));
    // A click is a sudden jump, so no step between neighbours may reach half the peak.
    EXPECT_LT(largest_jump, peak / 2);
}

}  // namespace
}  // namespace qingya
