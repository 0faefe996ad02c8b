/*
 * Takes a game through starting, saving, loading, dying and rebirth, and checks what each leaves
 * in the save slots. Slot 0 takes the automatic save, while a life keeps its own numbered slot,
 * and origon_id links the two. An automatic save happens in a frame after the month has passed and
 * waits for open events, so the helpers run frames and close windows in that order. Failures must
 * leave earlier saves and the running game's slot numbers as they were.
 */
#include "activities/game_session.hpp"

#include "activities/achievement_book.hpp"
#include "activities/rebirth.hpp"
#include "core/buff.hpp"
#include "core/element_tool.hpp"
#include "core/ids/achievement.hpp"
#include "core/ids/buff.hpp"
#include "core/item.hpp"
#include "core/power_rank.hpp"
#include "core/settings.hpp"
#include "events/event_entity.hpp"
#include "platform/application.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"
#include "support/game_test.hpp"
#include "world/home.hpp"
#include "world/map_tool.hpp"
#include "world/save_info.hpp"
#include "world/system_data.hpp"

namespace qingya {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class session : public game_test {
protected:
    static void load(int index) {
        game_session::load_game(index);
        game_session::game_start();
    }

    static void pass_month() {
        game_session::time_run(true);
        frames().run_frame();
    }

    static void close_windows() {
        // Pressing a button can bring up another event, so the frames settle again before the next
        // check.
        for (frames().settle(); event_entity::current(); frames().settle()) event_entity::current()->press(0);
    }

    static void pass_month_and_rest() {
        pass_month();
        close_windows();
    }
};

TEST_F(session, the_automatic_save_waits_until_the_story_is_told) {
    game().em->add_temp_event("一封信", "", false);
    pass_month();
    // The letter is still open, so slot 0 must be empty; it is filled once the window is closed.
    EXPECT_FALSE(base_save::check_save_slot(0));

    close_windows();
    const auto stored = save_info::load_data(0).data;
    // The stored copy has slot 0 and names slot 1 as its origin, while the running game keeps 1
    // and 0.
    EXPECT_EQ(std::pair(stored->save_id, stored->origon_id), std::pair(0, 1));
    EXPECT_EQ(std::pair(game().save_id, game().origon_id), std::pair(1, 0));
    EXPECT_THAT(screens.toasts, IsEmpty());
}

TEST_F(session, a_life_that_has_ended_is_not_saved) {
    game_session::time_run(true);
    game_session::end_rebirth("试炼");
    // Even with the windows closed and another frame run, the save due for this month must not
    // appear, since the life is over.
    close_windows();
    frames().run_frame();
    EXPECT_FALSE(base_save::check_save_slot(0));
}

TEST_F(session, every_load_leaves_its_mark_and_the_automatic_save_goes_on_as_its_own_slot) {
    pass_month_and_rest();
    load(0);
    // The second load finds the mark of the first, giving 2, so each load must write its mark back
    // to the slot. The month stays at 2.
    load(0);
    EXPECT_EQ(game().player->find_buff(buff_id::dao_restriction)->value0, 2);
    EXPECT_EQ(game().tm->now_month, 2);

    game_session::save_game(false);
    EXPECT_TRUE(screens.toasted("存档成功"));
    // Saving by hand after loading the automatic save goes to the life's own slot 1.
    EXPECT_EQ(save_info::load_data(1).data->player->name, "林青崖");
}

TEST_F(session, a_failed_save_is_reported_and_the_game_keeps_its_slot) {
    file_tool::before_change = [](const auto&) { throw failure("the disk is full"); };
    for (const bool is_auto : {true, false}) {
        EXPECT_THAT(errors_of([&] { game_session::save_game(is_auto); }), ElementsAre("the disk is full"));
        EXPECT_EQ(std::pair(game().save_id, game().origon_id), std::pair(1, 0));
    }
    EXPECT_THAT(screens.toasts, IsEmpty());
}

TEST_F(session, an_unreadable_slot_is_written_over_only_when_the_player_agrees) {
    base_save::creat_save_slot(0);
    for (const char* file : {"game_data0/ts.bin", "game_data1/ts.bin"})
        file_tool::write_all_text(data_folder / file, "?");

    const auto two_months = [] {
        pass_month_and_rest();
        pass_month_and_rest();
    };
    // Two months try to save automatically twice, yet the unreadable file is reported only once.
    EXPECT_THAT(errors_of(two_months), ElementsAre(HasSubstr("game_data0/ts.bin")));
    game_session::save_game(false);
    // Saving by hand only asks at first; both files stay untouched until the question is
    // confirmed.
    EXPECT_EQ(file_tool::read_all_text(data_folder / "game_data0/ts.bin"), "?");
    EXPECT_EQ(file_tool::read_all_text(data_folder / "game_data1/ts.bin"), "?");

    screens.confirm();
    EXPECT_EQ(save_info::load_data(1).data->tm->now_month, 3);
}

TEST_F(session, a_game_that_could_not_be_loaded_again_does_not_replace_its_save) {
    game_session::save_game(false);
    const auto save = [] { game_session::save_game(false); };
    // A null entry and a missing current place each make a game that could not be loaded. Saving
    // must fail before the good save in slot 1 is touched, which the last load confirms.
    game().jipai = {nullptr};
    EXPECT_THAT(errors_of(save), ElementsAre(HasSubstr("null")));
    game().jipai.clear();
    map_tool::remove_place(game().now_place);
    EXPECT_THAT(errors_of(save), ElementsAre(HasSubstr("not been saved")));
    EXPECT_THAT(errors_of([] { load(1); }), IsEmpty());
}

TEST_F(session, a_life_saved_only_automatically_outlasts_the_next_lifes_automatic_save) {
    const auto begin_next_life = [](const std::string& name) {
        settings().auto_save = false;
        game_session::start_new_game();
        game_session::game_start();
        game().player->name = name;
        game().can_run_time = true;
        pass_month_and_rest();
    };
    pass_month_and_rest();
    begin_next_life("次子");
    // The second life loses its slot before the third begins, and slot 2 must not come back. The
    // first life was saved only in slot 0, yet is found in slot 1 after later lives have taken
    // slot 0 over.
    base_save::delete_save_slot(2);
    begin_next_life("幼子");

    EXPECT_THAT(base_save::list_slots(), ElementsAre(0, 1, 3));
    EXPECT_EQ(save_info::load_data(0).data->player->name, "幼子");
    load(1);
    EXPECT_EQ(std::pair(game().player->name, game().tm->now_month), std::pair(std::string("林青崖"), 2));
}

// Never rewrite this fixture: it stands for the saves that players already have.
TEST_F(session, a_save_of_the_first_version_loads_and_goes_on) {
    // The folder is emptied first, so that the game loaded is the fixture and not a mix with the
    // files of this run.
    std::filesystem::remove_all(data_folder);
    std::filesystem::copy(application::resource_folder() / "tests/fixtures/version_1", data_folder,
                          std::filesystem::copy_options::recursive);
    load(1);

    const ref<character> loaded = game().player;
    EXPECT_EQ(loaded->name, "林青崖");
    EXPECT_EQ(loaded->fire, 140);
    EXPECT_EQ(loaded->weapon->name, "齐眉棍");
    EXPECT_EQ(loaded->team, team_type::yaocang);
    EXPECT_EQ(game().tm->get_date_string(), "初元二十六年三月");
    EXPECT_EQ(game().partners.at(0)->name, "邹信");
    EXPECT_FALSE(game().player_home->blocks.empty());
    EXPECT_EQ(event_entity::current()->this_event.info, "檐下的燕子回来了。");

    pass_month_and_rest();
    // The loaded game stands in the third month, so playing on and saving must give the fourth.
    EXPECT_EQ(save_info::load_data(0).data->tm->now_month, 4);
}

TEST_F(session, a_slot_without_a_game_is_refused) {
    EXPECT_THAT(errors_of([] { game_session::load_game(1); }), ElementsAre(HasSubstr("无法读取")));
    EXPECT_THAT(screens.calls, IsEmpty());
}

TEST_F(session, no_game_starts_when_every_slot_is_taken) {
    // Empty folders are enough to count as taken slots, so no game data has to be written.
    for (int index = 1; index <= 99; ++index)
        file_tool::create_folder(data_folder / ("game_data" + std::to_string(index)));
    game_session::start_new_game();
    EXPECT_TRUE(screens.toasted("开启游戏失败"));
    EXPECT_THAT(screens.calls, IsEmpty());
}

TEST_F(session, a_completed_rebirth_deletes_the_life_and_fills_the_book) {
    for (const auto hard : {world_setting::game_hard::easy, world_setting::game_hard::ordinary}) {
        start_game();
        game().setting->hard = hard;
        game().achievement_data = {achievement_id::own_estate};
        game().combo_data = {1};
        // This puts a copy in slot 0 as well, so completing the rebirth has to remove both.
        game_session::save_game(true);
        game_session::end_rebirth("寿尽");
        EXPECT_THAT(screens.dead_text, HasSubstr("寿尽"));

        rebirth::ask_to_complete([] {});
        screens.confirm();
        EXPECT_THAT(base_save::list_slots(), IsEmpty());
        EXPECT_THAT(system_data::load_combo(), ElementsAre(1));
        EXPECT_THAT(screens.choice_text, HasSubstr("需要灵魂碎片"));

        const auto page = achievement_book().entries();
        // The first rebirth counts on either difficulty, while the estate achievement stays
        // unearned on easy and is earned on ordinary. The combo is kept in both cases.
        EXPECT_THAT(page.at(achievement_id::first_rebirth).description, HasSubstr("已达成"));
        EXPECT_THAT(page.at(achievement_id::own_estate).description,
                    HasSubstr(hard == world_setting::game_hard::easy ? "未达成" : "已达成"));
    }
}

TEST_F(session, a_completed_rebirth_spares_the_automatic_save_of_another_life) {
    game_session::save_game(true);
    // The automatic save still names slot 1 as its origin. With its number changed to 5 the dying
    // life no longer matches it, so slots 0 and 1 must stay.
    game().save_id = 5;
    game_session::end_rebirth("寿尽");
    rebirth::ask_to_complete([] {});
    screens.confirm();
    EXPECT_THAT(base_save::list_slots(), ElementsAre(0, 1));
}

TEST_F(session, a_death_from_the_fourth_realm_on_earns_the_achievements_of_its_kind) {
    struct death {
        int rank;
        race this_race;
        float water;
        float strength;
        std::vector<int> earned;
    };
    // Below realm 4 nothing is earned. Pure qi needs all five elements and no strength, so a
    // strength of 5 or a water of 0 rules it out; a sprite earns its own achievement regardless of
    // that. The last case earns both, and their order counts in the comparison.
    const death cases[] = {
        {3, race::sprite, 5, 0, {}},
        {4, race::sprite, 5, 5, {achievement_id::great_sprite}},
        {4, race::man, 5, 0, {achievement_id::pure_qi}},
        {4, race::man, 0, 0, {}},
        {5, race::silk_spider_sprite, 5, 0, {achievement_id::pure_qi, achievement_id::great_sprite}},
    };
    for (const death& each : cases) {
        for (const auto& track : player->power_ranks) track->rank = each.rank;
        // All five elements start equal, and only then is water replaced by the case's value; the
        // other way round, the loop would overwrite it.
        for (const element e : element_tool::five_qi) player->set_element_value(e, 5);
        player->water = each.water;
        player->strength = each.strength;
        player->this_race = each.this_race;
        game().achievement_data.clear();
        rebirth::dead_info("寿尽");
        EXPECT_EQ(game().achievement_data, each.earned) << each.rank << " " << static_cast<int>(each.this_race);
    }
}

}  // namespace
}  // namespace qingya
