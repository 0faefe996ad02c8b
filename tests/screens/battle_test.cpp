/*
 * Fights battles through the screen as a player would, by pressing captions, and checks the
 * tutorial, turn order, pause, log, crowded fields and rising damage numbers. The fixture prepares
 * a strong player with one known skill, and start creates the enemies before opening the fight.
 * Battles advance only when the test lets time pass. Several tests also check that no text on the
 * screen is cut off.
 */
#include "combat/fight_character.hpp"
#include "combat/fight_data.hpp"
#include "combat/fight_plane.hpp"
#include "combat/fight_tool.hpp"
#include "combat/skill.hpp"
#include "core/ids/event.hpp"
#include "core/ids/skill.hpp"
#include "screens/screen_test.hpp"

namespace qingya {
namespace {

using ::testing::IsEmpty;

class battle_screen_test : public game_screen_test {
protected:
    void SetUp() override {
        game_screen_test::SetUp();
        player->change_power(20, element::strength);
        player->extra_skill = {skill_ids::basic_body_attack};
        // Marks the battle tutorial as already seen, so that it does not cover the screen; the
        // test of the first battle clears it again.
        game().is_fight_jiaocheng = true;
    }

    void start(int id) {
        // The enemies have to exist before the fight with the same id starts.
        fight_tool::creat_enemy(id);
        battle().start_fight(id);
        user.settle();
    }

    // Waits until the player may act, for at most 100 times 0.2 seconds, which is 20 seconds. It
    // also returns when the battle closes or the limit runs out, so callers must not assume a
    // turn.
    void wait_for_turn() {
        for (int tries = 0; tries < 100 && battle().is_open() && !user.can_press("待命"); ++tries) user.wait(0.2f);
    }

    const std::string blow = skill::get_skill_by_id(skill_ids::basic_body_attack)->name;
};

TEST_F(battle_screen_test, a_story_queued_in_mid_battle_waits_for_its_end) {
    start(event_id::avatar_trial);
    game().em->add_temp_event("来迟的消息");
    play("expect-not 来迟的消息");
    battle().end_battle(battle_result::fled);
    // Other pages may come before the queued story; the last button is pressed to pass them, five
    // times at most.
    for (int page = 0; page < 5 && !user.shows("来迟的消息"); ++page) user.press(*user.pressables().back());
    play("expect 来迟的消息");
}

TEST_F(battle_screen_test, a_first_battle_is_taught_and_won_by_presses) {
    game().is_fight_jiaocheng = false;
    play("event 3\npress 请化身赐教");
    user.wait(5);
    // Five seconds have passed, yet no battle time has: the clock stands still until the tutorial
    // is closed.
    EXPECT_EQ(battle().ac_timer, 0);
    for (int page = 0; page < 4; ++page) {
        EXPECT_THAT(user.cut_off_texts(), IsEmpty());
        user.press("下一步");
    }
    user.press("开始战斗");
    EXPECT_TRUE(game().is_fight_jiaocheng);

    for (int turn = 0; turn < 20 && battle().is_open(); ++turn) {
        wait_for_turn();
        // Opens the skill list, goes back and opens it again, so the return button is tested on
        // each turn before the blow is aimed.
        play("press 功法\npress 返回\npress 功法\npress " + blow + "\npress 上仙化身");
    }
    play("expect 战斗胜利！\npress 确定\nexpect 随即散作一地花瓣");
    EXPECT_FALSE(user.shows("上仙试炼"));
    EXPECT_FALSE(user.can_press("暂停"));
}

TEST_F(battle_screen_test, time_log_and_information_answer_to_their_buttons) {
    start(event_id::sect_puppet);
    play("press 2x\npress 暂停\nwait 3");
    EXPECT_EQ(battle().ac_timer, 0);
    play("press 继续\nwait 0.1\nexpect 1x");
    // A tenth of a second at double speed makes ten fixed steps of 0.02 seconds, so the chosen
    // speed survived the pause.
    EXPECT_EQ(battle().ac_timer, 10);

    wait_for_turn();
    // Pausing is refused while the player is choosing an action, but the battle log still opens
    // and covers the action buttons.
    play("press 暂停\nexpect 在人物行动时无法使用\npress 战斗记录");
    EXPECT_FALSE(user.can_press("待命"));
    play("press 关闭\npress 查看" + player->name + "\nexpect 体魄攻击");
    EXPECT_THAT(user.cut_off_texts(), IsEmpty());
    play("press 功法\npress " + blow + "\npress 关闭");
    play("press 撤退");
    EXPECT_FALSE(battle().is_open());
}

TEST_F(battle_screen_test, every_tile_and_target_of_a_crowd_can_be_reached) {
    for (const int count : {7, 13, 45}) {
        fight_tool::creat_enemy(event_id::fish_men);
        // The crowd is enlarged with copies of its first member before the fight starts, so the
        // screen lays out tiles for all of them.
        auto& enemies = game().f_data->el;
        while (count_of(enemies) < count) enemies.push_back(enemies.front()->copy());
        battle().start_fight(event_id::fish_men);
        // Gives the player the turn at once, without waiting behind up to 45 enemies.
        battle().players.front()->runing();
        user.settle();
        const std::string last = " #" + std::to_string(count);
        play("press 查看鱼人" + last + "\npress 关闭\npress 功法\npress " + blow + "\npress 鱼人" + last);
        // Lost health on the last enemy proves that the press reached the tile at the end of the
        // row and not a neighbour.
        const fight_character& struck = *battle().enemys.back()->fc;
        EXPECT_LT(struck.hp, struck.max_hp);
        EXPECT_THAT(user.cut_off_texts(), IsEmpty());
    }
}

// Where on the canvas the text `shown` stands, if anywhere.
std::optional<double> top_of(const ui::node& root, const std::string& shown) {
    // A node is tried before its children, so the outermost match is returned. Larger y lies lower
    // on the canvas.
    if (root.shown_text() == shown) return root.to_canvas({0, 0}).y;
    for (const auto& child : root.children())
        if (const auto found = top_of(*child, shown)) return found;
    return std::nullopt;
}

TEST_F(battle_screen_test, numbers_on_one_tile_rise_a_line_apart_however_far_they_have_risen) {
    start(event_id::sect_puppet);
    play("press 暂停");
    const std::vector<std::string> hits = {"-111", "-222", "-333"};
    // The battle is paused, yet the numbers keep rising. They start 0.3 seconds apart, so each has
    // risen a different distance when measured.
    for (const std::string& hit : hits) {
        battle_screen().add_pain_num(battle().players.front(), hit, {1, 1, 1}, hit == "-222");
        user.wait(0.3f);
    }
    for (std::size_t newer = 1; newer < hits.size(); ++newer) {
        const auto lower = top_of(user.root(), hits[newer]), upper = top_of(user.root(), hits[newer - 1]);
        ASSERT_TRUE(lower && upper) << user.dump();
        // Each older number must stand at least 44 above the next: with -222 at 300, -111 may be
        // no lower than 256.
        EXPECT_GE(*lower - *upper, 44) << hits[newer];
    }
}

}  // namespace
}  // namespace qingya
