/*
 * Checks the rules that hold for event windows in general: how text is laid out, what a press sets
 * off and in which order, what waits in the queue, and what is logged or happens after closing. A
 * test queues free text with tell_next and tell_later or opens an event with show, then presses
 * captions and reads the window and the game state. Where a window must be changed before it is
 * laid out, the test takes it from unshown, edits it, and only then lets frames settle or presses.
 * Static flags and settings outlive a window, so tests that change them put them back.
 */
#include "core/ids/talent.hpp"
#include "core/settings.hpp"
#include "events/scripts/script_tools.hpp"
#include "support/story_test.hpp"
#include "world/organization.hpp"
#include "world/place_entity.hpp"

namespace qingya {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::SizeIs;

class event_window : public story_test {
protected:
    // A window that has not had its first frame yet, so that a test can act as its script.
    event_entity& unshown(const std::string& text) {
        // With no window up, tell_next creates one at once, which is why window() can be
        // dereferenced here. While another window is open the text waits behind it, so close that
        // one before calling this again.
        tell_next(text);
        return *window();
    }
};

TEST_F(event_window, indents_fills_placeholders_and_brackets_tips) {
    // A player who has just started has no team or organization, so both placeholders come out
    // empty and "来自" ends its line. Each paragraph gets its own two full-width spaces, and the tip
    // goes in brackets after the last one.
    unshown("{player}来自{team}{organization}\n第二段").this_event.add_tips("提示");
    frames().settle();
    EXPECT_EQ(shown_text(), "　　" + player->_name() + "来自\n　　第二段(提示)");
    press("确定");

    // The author line is fixed while the frames settle: the toggle is already off again when the
    // text is read, yet the line is still there.
    settings().event_author_toggle = true;
    unshown("短").this_event.add_tips("一");
    frames().settle();
    settings().event_author_toggle = false;
    EXPECT_EQ(shown_text(), "　　短\n作者：<color=#CF3030>Vestrel</color>");
}

TEST_F(event_window, a_press_runs_actions_then_the_choice_then_rewards_and_only_once) {
    event_entity& offer = unshown("选");
    // Traced for button 0: its first action sets 1, the added one makes it 10, and the reward of 3
    // gives 13. A reward paid before the multiplication would give 40 instead.
    offer.this_event.reward.emplace_back(event_reward_type::intelligence, 3.0f);
    offer.add_new_select_click(
        "走", [] { game().player->intelligence = 1; }, event_id::realm_overview);
    // Index 0 is the choice added just above, so both actions hang on one button. The text told
    // from inside the action waits until the event chosen by the button has been shown.
    offer.add_button_click(0, [] {
        game().player->intelligence *= 10;
        tell_next("插话");
    });
    offer.add_new_select_click("走", [] { game().player->intelligence = -1; });
    frames().settle();
    EXPECT_THAT(captions(), ElementsAre("走", "走"));

    // Both presses reach the same window because no frame passes between them. If the second one
    // counted, intelligence would end up negative.
    offer.press(0);
    offer.press(1);
    EXPECT_EQ(player->intelligence, 13);
    frames().settle();
    EXPECT_EQ(shown_id(), event_id::realm_overview);
    press("确定");
    EXPECT_THAT(shown_text(), HasSubstr("插话"));
}

TEST_F(event_window, a_failing_action_still_lets_the_window_close) {
    // The exception must not escape from the press: it is logged as exactly one error, and closing
    // goes on so that is_eventing is cleared.
    unshown("选").add_new_select_click("走", [] { throw std::runtime_error("broken"); });
    EXPECT_THAT(errors_of([&] { press("走"); }), SizeIs(1));
    EXPECT_FALSE(event_entity::is_eventing);
}

TEST_F(event_window, a_battle_holds_the_queue_back) {
    show(event_id::avatar_trial);
    // This text is ready to be shown, so the missing window at the end is due to the battle and
    // not to an empty queue.
    tell_later("之后");
    press("请化身赐教");
    EXPECT_THAT(screens.calls, ::testing::Contains("open_battle"));
    EXPECT_FALSE(window());
}

TEST_F(event_window, the_log_keeps_the_last_twenty_texts_newest_first_but_never_its_own) {
    game().event_history.clear();
    // Counts 0 to 20, which makes 21 texts for a log of 20, so the first one has to drop out. The
    // closing 件 keeps a search for 第1件 from matching 第10件.
    for (int n = 0; n <= 20; ++n) {
        tell_next(text::format("第{0}件", n));
        press("确定");
    }
    show(event_id::event_log);
    const std::string log = shown_text();
    EXPECT_THAT(log, Not(HasSubstr("第0件")));
    EXPECT_LT(log.find("第20件"), log.find("第1件"));
    press("确定");
    // The second opening would differ if the first had been logged. The history keeps an id once,
    // in order of first showing: 21 free texts leave one entry, and two openings of the log leave
    // one more.
    show(event_id::event_log);
    EXPECT_EQ(shown_text(), log);
    EXPECT_THAT(game().event_history, ElementsAre(event_manager::free_text, event_id::event_log));
}

TEST_F(event_window, a_window_that_goes_with_its_scene_opens_no_successor) {
    tell_next("死");
    tell_later("之后");
    event_entity::is_destory = false;
    press("确定");
    event_entity::is_destory = true;
    EXPECT_FALSE(window());
    EXPECT_THAT(game().old_event_string_list, ::testing::IsEmpty());
}

TEST_F(event_window, showing_an_event_uses_up_its_one_shot_action) {
    show(event_id::capital_stroll);
    // Nothing has been pressed yet, so showing the event is enough to take the action off the
    // place.
    EXPECT_FALSE(ac_event::contains(game().now_stay_place()->ac_list, event_id::capital_stroll));
}

TEST_F(event_window, the_tail_follows_the_type) {
    player->talents.push_back(talent_id::wanderer);
    unshown("奇遇").this_event.type = event_type::random;
    press("确定");
    EXPECT_FLOAT_EQ(player->get_power(), 5);

    const auto smith = character_tool::find_character_by_id(npc_id::master_smith);
    character_tool::become_partner(smith);
    // Read after the partnership is made, so that only the voyages count. The two boats together
    // add one point, not two.
    const int before = smith->get_heart_value(player->id);
    for (const int boat : {1, 2}) {
        game().boat_id = boat;
        unshown("海上").this_event.type = event_type::hanghai;
        press("确定");
    }
    EXPECT_EQ(smith->get_heart_value(player->id), before + 1);
}

TEST_F(event_window, closed_escort_routes_open_with_the_agencys_reputation) {
    // Each pair is a reputation and the number of routes still shut at it. Between 5000 and 50000
    // two routes open, taking the count from 3 to 1.
    for (const auto& [reputation, closed] : {std::pair{-6000, 4}, {1000, 4}, {5000, 3}, {50000, 1}, {1000000, 0}}) {
        organization::find(organization_type::weisheng)->world_effect = reputation;
        // A bare entity with only its id set is enough, since creat_none_button works out the shut
        // routes from the id and the agency's reputation.
        event_entity hall;
        hall.this_event.id = event_id::escort_hall;
        hall.creat_none_button();
        EXPECT_THAT(hall.inert_buttons, SizeIs(closed)) << reputation;
    }
}

TEST_F(event_window, prison_replaces_the_queue_and_release_clears_the_bounty) {
    player->reward = 500;
    event_entity& verdict = unshown("判决");
    tell_later("之后");
    // The sentence drops the text queued above and leaves the prison month alone in the queue. The
    // 4 is kept as the time to serve, and both acting and travelling are barred until chulao.
    verdict.zuolao(4, false);
    EXPECT_THAT(game().em->event_list, ElementsAre(event_id::prison_month));
    EXPECT_EQ(game().zuolao_time, 4);
    EXPECT_FALSE(game().can_ac || game().can_move_map);

    event_entity::chulao();
    EXPECT_TRUE(game().can_ac && game().can_move_map && !game().is_zuolao);
    EXPECT_EQ(player->reward, 0);
}

}  // namespace
}  // namespace qingya
