// Medicine, the winery and 祁清澜, each played from its first event to its last.
#include "combat/fight_plane.hpp"
#include "combat/skill_system.hpp"
#include "core/bag.hpp"
#include "core/ids/achievement.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/life_skill.hpp"
#include "core/ids/method.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/place.hpp"
#include "core/ids/skill.hpp"
#include "core/ids/task.hpp"
#include "core/life_skill.hpp"
#include "core/pen_name.hpp"
#include "support/estate.hpp"
#include "support/people.hpp"
#include "support/story_test.hpp"
#include "world/event_manager.hpp"
#include "world/map_tool.hpp"
#include "world/place_entity.hpp"
#include "world/save_info.hpp"
#include "world/task_manager.hpp"
#include "world/time_manager.hpp"

namespace qingya {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Shared steps for stories that run over many windows: the tests spell out the choices that matter
// and let the helpers take the first choice in between.
class town_life : public story_test {
protected:
    // Takes the first choice of every window, up to event `id` or until none is left.
    void read_on(int id = -2) {
        // Lets windows raised by the previous step open first; the loop would otherwise find none
        // and stop at once. The limit of 100 presses ends it if events keep leading into one
        // another.
        frames().settle();
        for (int presses = 0; presses < 100 && window() && shown_id() != id; ++presses) take(0);
    }

    void interact(int npc, const std::string& caption) {
        // Windows still open are read to the end before the person is approached, so a caller that
        // wants to choose in one of them must do so before calling this.
        read_on();
        choose_interaction(npc, caption);
    }

    void give(int npc, item_type type, int id) {
        // Set before every gift so that two can follow each other without a month between them.
        // The item itself must already be in the bag.
        character_tool::find_character_by_id(npc)->give_gift_cd = true;
        interact(npc, "赠送礼物");
        screens.pick_item(player->this_bag->get_item(type, id));
        frames().settle();
    }

    bool offers(int place, int event) const {
        // at throws for a place the world does not hold, so a wrong place id does not pass for an
        // event that is not offered.
        return ac_event::contains(game().place_entitys.at(place)->ac_list, event);
    }

    // Treats three patients, the first `cured` of them rightly. With cured at 1, patient 0 gets
    // the stored answer and patients 1 and 2 the choice after it. It stops with the closing window
    // still open, so that the caller can read the result.
    void see_patients(int cured) {
        for (int patient = 0; patient < 3; ++patient) {
            read_on(event_id::patient);
            // Looked up only once the patient's window is open, because the library may be empty
            // until then; the test that clears it depends on this order.
            const int answer = std::get<0>(game().yishu_library.at(patient));
            take(patient < cured ? answer : answer + 1);
        }
        read_on(event_id::street_clinic_close);
    }
};

TEST_F(town_life, a_clinic_day_pays_by_the_patients_cured) {
    // Renown turns from loss to gain between one and two patients cured. The last row also raises
    // the skill level to 2.
    const struct {
        int level, cured, fee, renown;
        const char* shown;
    } days[] = {
        {1, 0, 1, -15, "声望-15"}, {1, 1, 10, -8, "声望-8"}, {1, 2, 22, 8, "声望+8"}, {2, 3, 75, 20, "声望+20"}};
    for (const auto& day : days) {
        // A new game for each row, since renown and experience are compared as totals; carried
        // over, the -15 of the first row would spoil the -8 of the second.
        start_game();
        player->add_life_skill(life_skill_id::medicine, day.level);
        const auto before = copper();
        show(event_id::street_clinic);
        see_patients(day.cured);
        EXPECT_THAT(shown_text(), HasSubstr(day.shown));
        EXPECT_EQ(copper() - before, day.fee);
        EXPECT_EQ(player->world_effect, day.renown);
        EXPECT_EQ(player->find_life_skill(life_skill_id::medicine)->exp, day.cured);
    }
}

TEST_F(town_life, two_years_of_study_and_a_faultless_day_earn_the_last_volume) {
    game().now_ac_point = 1;
    show(event_id::learn_medicine);
    press("两年");
    EXPECT_EQ(game().tm->now_year, 2);
    // Two years have passed at one press, and whatever they raised must not stand in front of the
    // clinic.
    game().em->clear_all_event();
    // The five volumes are entered as read by hand and the check is run directly, as nothing here
    // reads them in play.
    player->read_books = {1, 2, 3, 4, 5};
    item::check_qinghuayidian();

    show(event_id::street_clinic_offer);
    press("挂起布幌");
    game().yishu_library.clear();  // as after loading a game that was saved at this moment
    see_patients(3);
    EXPECT_TRUE(player->this_bag->contains_item(item_type::book, book_id::medicine_6));
    EXPECT_TRUE(contains(game().achievement_data, achievement_id::strange_patient));
}

// The wrong answer goes first, so that the missing book is checked before the right answer can
// bring it.
TEST_F(town_life, the_house_call_rewards_only_the_right_diagnosis) {
    show(event_id::house_call);
    press("肺痨");
    EXPECT_TRUE(player->contains_buff(buff_id::light_wound));
    EXPECT_FALSE(player->this_bag->contains_item(item_type::book, book_id::medicine_5));
    show(event_id::house_call);
    press("消渴");
    EXPECT_TRUE(player->this_bag->contains_item(item_type::book, book_id::medicine_5));
    EXPECT_EQ(player->world_effect, 50);
}

TEST_F(town_life, the_winery_from_the_tavern_to_the_last_lesson) {
    show(event_id::tavern_drink);
    read_on();
    ASSERT_TRUE(player->find_skill_system_by_id(method_id::drinking));
    // Learning the method does not stand in for using it: the test makes it the current one by
    // hand before visiting the master.
    player->now_skill_system = method_id::drinking;

    show(event_id::winery_master_visit);
    read_on(event_id::winery_dummy);
    press("打一场");
    // The loss is deliberate, as the drunken scene with the dummy follows from it.
    end_battle(battle_result::lost);
    read_on(event_id::winery_dummy_drunk);
    EXPECT_TRUE(player->contains_buff(buff_id::drunk));
    press("一起倒");
    read_on(event_id::winery_riddle);
    // Measured just before the riddle. The two answers tried cost 8 together, and each disappears
    // once used, which leaves the third as the sole choice.
    const int wisdom = player->intelligence;
    press("一场战斗");
    press("一壶好酒");
    EXPECT_EQ(player->intelligence, wisdom - 8);
    EXPECT_THAT(captions(), ElementsAre("一次大醉"));
    read_on();
    EXPECT_TRUE(offers(place_id::winery, event_id::winery_practice));

    show(event_id::drinking_paths);
    // The path chosen becomes the current method in place of drinking, and starts at level 2.
    press("恍惚");
    EXPECT_EQ(player->find_now_skill_system()->id, method_id::huanghu);
    EXPECT_EQ(player->find_now_skill_system()->level, 2);

    show(event_id::winery_last_lesson);
    EXPECT_THAT(shown_text(), HasSubstr("九口大缸"));
    take(0);
    end_battle(battle_result::won);
    read_on();
    // Practice was opened by the end of the riddle and is withdrawn again once the last lesson is
    // won.
    EXPECT_FALSE(offers(place_id::winery, event_id::winery_practice));
}

TEST_F(town_life, the_dummy_rematch_and_the_tea_house_are_told_again_as_repeats) {
    // Each row holds the event, the caption that ends its first telling, a piece of that telling
    // and a piece of the repeat.
    expect_told_again({
        {event_id::winery_dummy_drunk, "一起倒", "它肚里有酒,你没有", "你又仰面躺回了雪里"},
        {event_id::tea_house, "离开", "后厨缺人", "活计还在"},
    });
}

// He sits down with a lone drinker, so partners are put to bed first.
TEST_F(town_life, the_tavern_stranger_finds_the_player_drinking_alone) {
    show(event_id::tavern_drink);
    EXPECT_THAT(shown_text(), Not(HasSubstr("同行的人")));
    // Any companion changes the telling, so a plain NPC will do.
    character_tool::become_partner(add_plain_npc());
    show(event_id::tavern_drink);
    EXPECT_THAT(shown_text(), HasSubstr("同行的人早早回客栈睡下了,你独自出来"));
}

TEST_F(town_life, the_master_talks_once_a_month_and_teaches_by_stage) {
    const auto master = add_story_npc(npc_id::winery_master);
    show(event_id::wine_talks_offered);
    // Three talks in two months: the second comes without a new month and must not count, so the
    // timer ends at 2.
    for (const int is_new_month : {1, 0, 1}) {
        if (is_new_month) master->month_process();
        interact(npc_id::winery_master, "醉论");
    }
    EXPECT_EQ(player->get_data("zuilun_timer"), 2);

    interact(npc_id::winery_master, "学习功法");
    EXPECT_THAT(captions(), ElementsAre("醉拳", "醺风醉人", "改日再学"));
    press("醉拳");
    EXPECT_TRUE(contains(player->skill_library, skill_ids::drunken_fist));
    // The stage is set directly to skip the months it would take. Two more skills appear, while
    // the fist already learned is no longer listed.
    master->set_data("sks_rank", 3);
    interact(npc_id::winery_master, "学习功法");
    EXPECT_THAT(captions(), ElementsAre("醺风醉人", "酩酊夜行", "醉眼无疆", "改日再学"));
}

TEST_F(town_life, qinglan_from_the_thief_to_his_confession) {
    constexpr int qinglan = npc_id::teahouse_owner;
    player->this_bag->space = 30;
    // He is not added by hand in this test; the performances have to bring him into the story
    // before he can be visited.
    for (int performance = 0; performance < 15; ++performance) {
        show(event_id::street_performance);
        read_on();
    }
    interact(qinglan, "拜访");
    press("朋友");
    // The pendant has to be in the bag from the events played so far, unlike the wine below, which
    // the test supplies.
    give(qinglan, item_type::zhuangbei, zhuangbei_id::jade_pendant);
    press("逗");
    EXPECT_FALSE(game().tam->contains(task_id::return_jade_pendant));
    player->this_bag->add_item(item_type::food, food_id::strong_wine, 1, item_rank::green);
    give(qinglan, item_type::food, food_id::strong_wine);
    for (const char* step : {"邀请入队", "共酌一"}) interact(qinglan, step);
    read_on();
    // Thirty-six months make the three years after which the second drink is on offer.
    for (int month = 0; month < 36; ++month) game().tm->run_time_event();
    interact(qinglan, "共酌二");
    const auto him = character_tool::find_character_by_id(qinglan);
    EXPECT_FALSE(him->can_marry);
    interact(qinglan, "随便聊聊");
    EXPECT_TRUE(him->can_marry);
    EXPECT_TRUE(him->is_partner());
}

// Beaten, the grandfather takes him home for six months; the jar they sealed is not opened without him.
TEST_F(town_life, the_grandfather_keeps_qinglan_at_home_for_half_a_year) {
    constexpr int qinglan = npc_id::teahouse_owner;
    // Like read_on, but keeps the text, so that a passage can be looked for across all the windows
    // of a month.
    const auto read_all = [this] {
        std::string read;
        frames().settle();
        for (int presses = 0; presses < 100 && window(); ++presses) {
            read += shown_text();
            take(0);
        }
        return read;
    };
    add_story_npc(qinglan);
    show(event_id::qinglan_joins);
    interact(qinglan, "共酌一");
    read_on();
    // Three months short of the three years, so the anniversary falls within his six months away.
    // That is what lets the test show that the jar waits for him.
    for (int month = 0; month < 33; ++month) game().tm->run_time_event();

    interact(qinglan, "随便逛逛");
    EXPECT_THAT(read_all(), HasSubstr("消失了一段时间"));
    EXPECT_FALSE(character_tool::find_character_by_id(qinglan));
    // Away is not the same as gone: he cannot be found, yet still counts as being in the world.
    EXPECT_TRUE(character_tool::is_in_world(qinglan));
    std::string away;
    // Covers months one to five; the sixth, run separately below, is the one that brings him back.
    for (int month = 1; month < 6; ++month) {
        game().tm->run_time();
        away += read_all();
        if (month == 3) {  // the absence outlasts a save and a load
            save_info saved;
            saved.data = data_manager::data;
            save_info::save(saved, game().save_id);
            data_manager::data = save_info::load_data(game().save_id).data;
            for (const auto& c : game().everybody()) c->bind_master();
        }
    }
    EXPECT_FALSE(character_tool::find_character_by_id(qinglan));
    EXPECT_THAT(away, Not(HasSubstr("正字")));

    game().tm->run_time();
    EXPECT_THAT(read_all(), HasSubstr("狗洞"));
    // Looked up afresh, because the load in the third month replaced the game data.
    const auto him = character_tool::find_character_by_id(qinglan);
    ASSERT_TRUE(him);
    EXPECT_TRUE(contains(game().partners, him));
    // The anniversary passed over during his absence is told one month after his return.
    game().tm->run_time();
    EXPECT_THAT(read_all(), HasSubstr("正字"));
    interact(qinglan, "共酌二");
    EXPECT_EQ(shown_id(), event_id::qinglan_second_drink);
}

// Back from his grandfather's, he waits for the player to leave a cell, finds the player at sea, and keeps to a full
// party.
TEST_F(town_life, qinglan_comes_back_after_a_cell_to_a_boat_or_a_full_party) {
    enum class stays { in_party, on_estate, here };
    // One way of coming back: the state the player is in, a piece of the text that must be read,
    // and where he is found afterwards.
    struct back_case {
        const char* name;
        bool jailed, at_sea, full, estate;
        const char* told;
        stays where;
    };
    const std::vector<back_case> cases = {
        // the estate comes last, as nothing here takes it away again
        {"out of a cell", true, false, false, false, "歇下脚", stays::in_party},
        {"at sea", false, true, false, false, "舢板", stays::in_party},
        {"full, without one", false, false, true, false, "留在了此地", stays::here},
        {"full, with an estate", false, false, true, true, "住进了家园", stays::on_estate},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.estate) settle_on_estate();
        std::vector<ref<character>> others;
        // Three plain companions fill the party, but only in the rows marked full.
        for (int slot = 0; c.full && slot < 3; ++slot) {
            others.push_back(add_plain_npc());
            character_tool::become_partner(others.back());
        }
        character_tool::become_partner(add_story_npc(npc_id::teahouse_owner));
        character_tool::send_away(npc_id::teahouse_owner, 1);
        // as an older save holds it, with its word of his return fixed in advance
        game().tm->add_time_event(true, 1, event_id::qinglan_grandfather, "先前写定的回信。", pen_name::pelwyn);
        // These are assigned in every row, false and 0 included, because the rows share one game
        // and the boat would otherwise still be there in the row after it.
        game().is_zuolao = c.jailed;
        game().xiulianing = c.at_sea;
        game().boat_length = c.at_sea ? 2 : 0;
        game().tm->run_time();
        if (c.jailed) {  // no word reaches a cell, so he waits until the player is out
            EXPECT_FALSE(character_tool::find_character_by_id(npc_id::teahouse_owner));
            game().is_zuolao = false;
            game().tm->run_time();
        }
        frames().settle();
        std::string told;
        for (int presses = 0; presses < 100 && window(); ++presses) {
            told += shown_text();
            take(0);
        }
        EXPECT_THAT(told, HasSubstr(c.told));
        // The story of his escape belongs to every return, whatever the player's situation, and it
        // replaces the text fixed in advance.
        EXPECT_THAT(told, HasSubstr("狗洞"));
        EXPECT_THAT(told, Not(HasSubstr("先前写定的回信")));
        const auto him = character_tool::find_character_by_id(npc_id::teahouse_owner);
        ASSERT_TRUE(him);
        // His place has to match the row exactly: in the party or on the estate when the row says
        // so, and in neither when he stays where the player is.
        EXPECT_LE(count_of(game().partners), 3);
        EXPECT_EQ(contains(game().partners, him), c.where == stays::in_party);
        EXPECT_EQ(contains(game().player_home->home_npc, him), c.where == stays::on_estate);
        if (c.where == stays::here) {
            EXPECT_EQ(him->place, game().now_place);
        }

        // Empties the party for the next row, which builds its own.
        character_tool::remove_npc(npc_id::teahouse_owner);
        for (const auto& other : others) character_tool::remove_npc(other->id);
    }
}

// Away from the player, as on the estate, the third year comes by word; gone, he renews no notice.
TEST_F(town_life, what_is_told_of_qinglan_holds_where_he_is_not) {
    add_story_npc(npc_id::teahouse_owner);
    show(event_id::qinglan_years_later);
    EXPECT_THAT(shown_text(), HasSubstr("捎来口信"));
    interact(npc_id::teahouse_owner, "共酌二");
    EXPECT_EQ(shown_id(), event_id::qinglan_second_drink);

    show(event_id::winery_rumour);
    EXPECT_THAT(shown_text(), HasSubstr("一年贴十二回"));
    // The history entry marks him as someone the player has met, so that his removal reads as a
    // departure and not as a stranger still to come.
    game().event_history.push_back(event_id::qinglan_met);
    character_tool::remove_npc(npc_id::teahouse_owner);
    show(event_id::winery_rumour);
    EXPECT_THAT(shown_text(), HasSubstr("再没人来换过"));
}

TEST_F(town_life, qinglan_leaves_for_good_when_turned_away) {
    add_story_npc(npc_id::teahouse_owner);
    // Given by hand so that turning him away has an open task to cancel. Unlike the stay at his
    // grandfather's, this takes him out of the world.
    game().tam->add_task(task_id::return_jade_pendant);
    interact(npc_id::teahouse_owner, "拜访");
    press("不必深交");
    EXPECT_FALSE(character_tool::is_in_world(npc_id::teahouse_owner));
    EXPECT_FALSE(game().tam->contains(task_id::return_jade_pendant));
}

TEST_F(town_life, every_third_day_in_the_tea_house_teaches_one_of_five_dishes) {
    // Eighteen days hold six third days but there are five dishes, so the sixth must add nothing:
    // the book ends with 7 to 11, without a repeat.
    for (int day = 0; day < 18; ++day) {
        // Refilled daily so that a lack of action points cannot interrupt the run.
        game().now_ac_point = 240;
        show(event_id::tea_house);
        press("帮工");
        ASSERT_THAT(shown_text(), HasSubstr("掌柜的没有给你工钱"));
        take(0);
        ASSERT_EQ(shown_id(), event_id::tea_house);
    }
    EXPECT_THAT(game().food_book, ElementsAre(7, 8, 9, 10, 11));
}

}  // namespace
}  // namespace qingya
