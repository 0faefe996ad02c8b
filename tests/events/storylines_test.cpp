// The storylines of docs/world.md from their first event to their last. Only the first window is opened by hand: every
// later one has to come by a choice, an action, a journey, a battle or the calendar.
#include <variant>

#include "activities/action_menu.hpp"
#include "activities/hand_in.hpp"
#include "combat/fight_plane.hpp"
#include "combat/skill_system.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/life_skill.hpp"
#include "core/ids/method.hpp"
#include "core/ids/talent.hpp"
#include "core/life_skill.hpp"
#include "core/scene_state.hpp"
#include "events/scripts/script_tools.hpp"
#include "events/talk_system.hpp"
#include "support/memberships.hpp"
#include "support/story_test.hpp"
#include "world/hugebeast.hpp"
#include "world/place_entity.hpp"
#include "world/task.hpp"
#include "world/time_manager.hpp"
#include "world/world_setting.hpp"

namespace qingya {
namespace {

using namespace event_id;
using character_tool::find_character_by_id;
using ::testing::IsSupersetOf;
using enum battle_result;

// The helpers build on play_on: those that travel, act or check history call it first, so windows
// and battles left open by the step before are dealt with before the next one starts. Several
// helpers return with the awaited window still open, and the following call answers it.
class storyline : public story_test {
protected:
    void SetUp() override { begin_life(); }

    // Kept apart from SetUp so that a test which loops over cases can start a new life for each.
    // The large bag leaves room for what a whole story hands out.
    void begin_life() {
        start_game();
        player->this_bag->space = 100;
        game().setting->npc_dead = true;
    }

    // Takes the first choice of every window and wins every battle, up to event `id` or until nothing is left.
    void play_on(std::optional<int> id = std::nullopt) {
        // The cap of 200 steps keeps a story whose first choices lead in a circle from hanging the
        // test.
        for (int step = 0; step < 200 && !scene().life_ended; ++step) {
            finish_talk();
            // A battle is settled before the window is looked at, because what follows in the
            // story depends on its result. Without an id the comparison below holds for every
            // window, so each one is answered.
            if (battle().is_open()) {
                battle().end_battle(won);
            } else if (window() && shown_id() != id) {
                press_first();
            } else {
                return;
            }
        }
    }

    // Throws instead of recording a failure, so the test stops at the missing event, and a test
    // can also expect an event not to come by expecting the exception.
    void play_to(int id) {
        play_on(id);
        if (!window()) throw std::runtime_error(text::format("event {0} did not come", id));
    }

    // Takes the choice of that value, whatever its caption.
    void choose(int value) {
        // The value beside a caption is an event id or a special choice such as choice::fight.
        // Searching by value keeps the stories independent of the wording.
        for (const auto& [caption, leads_to] : window()->this_event.select) {
            if (leads_to == value) return press(caption);
        }
        throw std::runtime_error(text::format("event {0} does not lead to {1}", shown_id(), value));
    }

    // A failed ASSERT_TRUE leaves this helper but not the calling test, which then goes on with
    // its next statement.
    void fight(int id, battle_result result) {
        play_to(id);
        choose(choice::fight);
        ASSERT_TRUE(battle().is_open()) << "event " << id;
        end_battle(result);
    }

    // Spending one action point more than the player has moves time on. With months at 2, the
    // story is played out, then time moves on and the story is played again up to twice, stopping
    // early once a window is left open; if none is, play_to throws.
    void wait_for(int id, int months) {
        for (play_on(id); !window() && months > 0; --months) {
            game().remove_ac_point(game().now_ac_point + 1);
            play_on(id);
        }
        play_to(id);
    }

    // Just the year is set, to the one before, and the turn of the year is then reached by passing
    // months. Whatever the current month, 12 are enough: a wait for year 10 starts in year 9.
    void wait_for_new_year(int year, int id) {
        game().tm->now_year = year - 1;
        wait_for(id, 12);
    }

    // The frames are settled after the move so that what the arrival sets off has happened before
    // the caller looks at the window.
    void travel(int place) {
        play_on();
        map_tool::move_to_place(place, false, false);
        frames().settle();
    }

    // The place is unlocked directly, with no purchase, so a story that needs the buy_map task
    // done has to process that task itself.
    void buy_map_and_travel(int place) {
        map_tool::unlock_map(place);
        travel(place);
    }

    // Takes the first offer whose caption contains the text, so a fragment such as 榜 is enough,
    // but it has to be distinctive among the actions on offer. A missing action throws, which also
    // ends loops that keep acting.
    void act(const std::string& caption) {
        play_on();
        for (const action_list& column : action_menu::columns()) {
            for (const offered_action& offer : column) {
                if (!text::contains(offer.caption, caption)) continue;
                offer.take();
                return frames().settle();
            }
        }
        throw std::runtime_error("no action " + caption);
    }

    void interact(int npc, const std::string& caption) {
        play_on();
        choose_interaction(npc, caption);
    }

    // The task has to be held and ready before the journey to its place. The name before :: is
    // looked up among namespaces and types, so hand_in:: means the namespace although this method
    // has the same name.
    void hand_in(int id) {
        play_on();
        const auto quest = game().tam->find_now_task(id);
        ASSERT_TRUE(quest && hand_in::can_hand_in(quest)) << "task " << id;
        travel(quest->place);
        hand_in::end_task(quest, [] {});
    }

    // The rank is changed and temp_max_rank brought level with it before first_tupo runs, so that
    // first_tupo sees both at the new realm.
    void reach_realm(int rank) {
        player->change_power_rank(pr_type::none, rank);
        player->temp_max_rank = rank;
        player->first_tupo();
    }

    // Plays the story out first, so events still to be answered get into the history. Other events
    // may stand there too, and the order is not checked.
    void expect_told(const std::vector<int>& ids) {
        play_on();
        EXPECT_THAT(game().event_history, IsSupersetOf(ids));
    }

    bool carries(item_type type, int id) const { return player->this_bag->contains_item(type, id); }
    // The second setting is a span counted from the tournament year: a tournament in year 10 and a
    // span of 2 would give 12.
    static int strike_year() { return game().setting->jianyi_shijiandahui + game().setting->jianyi_jianmotuxi; }

    // Returns with the warning on screen. Its task is not handed in here, because the tests differ
    // in whether they do so.
    void be_warned() {
        join(team_type::jianyi);
        travel(place_id::shanhai_office);
        play_on();
        change_affinity(npc_id::shanhai_friend, 20);
        wait_for_new_year(strike_year(), raid_warning);
    }

    // The player joins no sect here, so the events come as news to an outsider. The tournament
    // year has to pass before the strike year, and the last window is left open for the caller.
    void hear_of_sects_fall() {
        game().setting->jianyi_jianmo_destory = true;
        wait_for_new_year(game().setting->jianyi_shijiandahui, tournament_news);
        wait_for_new_year(strike_year(), villa_falls_news);
        wait_for(sword_sect_destroyed, 86);
    }

    // The season is set before the trip, since the winery story starts from drinking in the city.
    // The second realm is reached before the winery itself is visited.
    void become_winery_pupil() {
        game().tm->now_season = season::winter;
        buy_map_and_travel(place_id::qingxiang_city);
        act("酒肆独酌");
        play_on();
        player->now_skill_system = method_id::drinking;
        reach_realm(2);
        travel(place_id::winery);
        act("拜访酒蘸甲");
        play_on();
    }

    // Rank and drunkenness are given afresh on each call, so one breakthrough does not use up what
    // the next one needs. The success window stays open until the next step plays on.
    void raise_drinking_method() {
        play_on();
        player->change_power_rank(pr_type::none, 6);
        player->add_buff(buff_id::drunk, 25);
        act("突破心法");
        play_to(method_breakthrough_success);
    }
};

// Stories that run from their first window to their last without a pause.
TEST_F(storyline, short_stories_lead_on_by_choice_and_by_battle) {
    // The event that the choice taken leads to, or how the battle offered ends.
    using step = std::variant<int, battle_result>;
    // In steps, an event id is a choice to take and a battle result is how to end the fight on
    // offer. The first row loses the trial, chooses to face the pursuer and loses again, yet
    // avatar_trial_won is still expected to be told.
    const struct {
        int first;
        std::vector<step> steps;
        std::vector<int> told;
    } stories[] = {
        {avatar_trial, {lost, pursuer_faced, lost}, {avatar_trial_won, pursuer_aftermath, wanderers_path}},
        {avatar_trial, {won, pursuer_ambushed, won}, {pursuer_aftermath, path_choice}},
        {breakthrough_failure, {}, {meditation}},
        {hermits_cave, {}, {seclusion}},
        {villa_arrival, {}, {villa_blade_test, villa_sword_tomb, villa_tomb_insight}},
        {dead_physician, {dead_physician_monster, dead_physician_left}, {dead_physician_left}},
        {dead_herb_gatherer, {grass_monsters, lost}, {grass_monsters}},
        {sprite_questioned, {sprite_fights_guard, won}, {sprite_fights_guard}},
        {flower_island, {blood_flower, won}, {blood_flower}},
        {mechanical_beast_client,
         {mechanical_beast_lair, mechanical_beast, mechanical_beast_given_up},
         {mechanical_beast_given_up}},
    };
    for (const auto& story : stories) {
        SCOPED_TRACE(story.first);
        // A new life for each row keeps the history of one story from satisfying the expectations
        // of the next.
        begin_life();
        show(story.first);
        for (const step& next : story.steps) {
            while (shown_id() == event_manager::free_text) press_first();
            // Passing the id already on screen makes play_to inside fight return at once, so the
            // fight is taken from the current window.
            if (const auto* result = std::get_if<battle_result>(&next)) {
                fight(shown_id(), *result);
            } else {
                choose(std::get<int>(next));
            }
        }
        expect_told(story.told);
        // Holds for the rows with lost battles as well: none of these defeats may end the life.
        EXPECT_FALSE(scene().life_ended);
    }
}

TEST_F(storyline, a_stroll_in_the_capital_leads_into_the_escort_agency) {
    act("在街上闲逛");
    travel(place_id::yunjie_city);
    act("威胜镖局");
    interact(npc_id::escort_mistress, "请教镖务");
    act("走镖");
    press("云界周边");
    expect_told({mulian_token, mulian_met, mulian_agency_tour, mulian_advice, escort_contract, escort_payout});
}

TEST_F(storyline, the_smith_gets_his_wood_heart) {
    act("拜访神匠");
    buy_map_and_travel(place_id::lost_forest);
    player->add_talent(talent_id::hunter);
    // The beast is read again on each round, and the loop ends when the place no longer has one.
    // While it is still to be found the action is the search; after that the action bears its
    // name.
    while (const auto tree = game().now_stay_place()->beast) {
        act(tree->state == hunt_state::find ? "调查狩猎目标" : tree->name);
        play_on();
    }
    hand_in(task_id::smith_commission);
    expect_told({smith_commission, beast_hunt, beast_butchering});
    EXPECT_TRUE(game().can_zhizuo);
}

TEST_F(storyline, the_hunting_office_sends_the_player_after_the_snake) {
    travel(place_id::shanhai_office);
    act("初入山海司");
    play_on();
    // buy_map_and_travel only unlocks a place, so the map task is moved on by hand before the
    // notices are looked for.
    game().tam->process_task(task_id::buy_map);
    reach_realm(2);
    act("榜");
    buy_map_and_travel(place_id::xuanzhou_city);
    for (int step = 0; step < 4; ++step) act("调查巨蛇行踪");
    travel(place_id::windy_valley);
    hand_in(task_id::giant_snake);
    expect_told({lin_ziye_met, map_maker_met, hunting_notice, snake_notice_taken, giant_snake, wind_snake});
}

// The urgent notice and the board both carry the snake's bounty: one who reaches the second realm before buying a first
// map is shown it once, whether the notice has been read by then or not.
TEST_F(storyline, the_snake_bounty_is_posted_once_to_one_who_reaches_the_second_realm_early) {
    // The two passes differ in whether the notice is read before or after the map task is done.
    // Both have to end with neither notice on offer at the office.
    for (const bool reads_notice_first : {true, false}) {
        begin_life();
        reach_realm(2);
        travel(place_id::shanhai_office);
        act("初入山海司");
        if (reads_notice_first) act("紧急公告");
        play_on();
        game().tam->process_task(task_id::buy_map);
        if (!reads_notice_first) act("紧急公告");
        play_on();
        const auto& offers = game().place_entitys.at(place_id::shanhai_office)->ac_list;
        EXPECT_FALSE(ac_event::contains(offers, hunting_notice)) << reads_notice_first;
        EXPECT_FALSE(ac_event::contains(offers, urgent_notice)) << reads_notice_first;
        expect_told({urgent_notice, snake_notice_taken});
    }
}

TEST_F(storyline, the_letter_opens_the_sword_sect_and_the_toad_can_be_tried_again) {
    show(sword_path);
    buy_map_and_travel(place_id::sword_sect);
    give_sword(0);
    player->intelligence = 15;
    player->this_bag->get_item(item_type::wupin, wupin_id::letter)->use_item(player);
    expect_told({sword_sect_admission, sword_sect_seniors, sword_sect_first_lesson});

    player->change_power_rank(pr_type::jianyi, 3);
    interact(npc_id::sword_elder, "妖物作乱");
    travel(place_id::toad_ravine);
    act("蟾妖");
    fight(toad_demon, lost);
    // The rematch is lost once before it is won, which shows that a defeat leaves it open to
    // another try.
    for (const battle_result result : {lost, won}) {
        act("再战");
        fight(toad_demon_rematch, result);
    }
    hand_in(task_id::toad_demon);
    EXPECT_TRUE(carries(item_type::lingbao, lingbao_id::cold_heart_iron));
}

TEST_F(storyline, the_tournament_ends_in_an_inn_room) {
    join(team_type::jianyi);
    wait_for_new_year(game().setting->jianyi_shijiandahui, tournament_summons);
    act("试剑大会前夕");
    wait_for(tournament_inquiry, 2);
    buy_map_and_travel(place_id::hanming_city);
    expect_told({tournament_eve_apology, tournament_duel, tournament_aftermath, inquiry_in_town});
    EXPECT_EQ(player->team, team_type::jianyi);
}

TEST_F(storyline, a_warned_sect_meets_the_demon_at_the_villa) {
    // Both results leave the player alive and give the senior brother the sword_master buff; the
    // result decides whether the old master is still in the world.
    for (const battle_result result : {won, lost}) {
        begin_life();
        be_warned();
        hand_in(task_id::report_sword_demon);
        wait_for(villa_gathering, 15);
        EXPECT_EQ(game().now_place, place_id::sword_villa);
        fight(villa_battle, result);
        play_on();
        EXPECT_FALSE(scene().life_ended);
        EXPECT_TRUE(find_character_by_id(npc_id::sword_senior_brother)->contains_buff(buff_id::sword_master));
        EXPECT_EQ(character_tool::is_in_world(npc_id::sword_master), result == won);
    }
}

TEST_F(storyline, a_warning_that_is_not_handed_in_costs_the_villa) {
    be_warned();
    // The open warning is answered by play_on, but its task is left undone, and within 24 months
    // the villa has to be gone.
    wait_for(villa_falls, 24);
    EXPECT_FALSE(contains(game().place_entitys, place_id::sword_villa));
}

TEST_F(storyline, an_unwarned_sect_makes_its_last_stand) {
    for (const battle_result result : {won, lost}) {
        begin_life();
        join(team_type::jianyi);
        game().tm->now_year = strike_year() - 1;
        // Up to 12 months lead into the strike year and 106 more to the attack, so the wait allows
        // 118 rounds.
        wait_for(demon_attacks_sect, 12 + 106);
        // The winning pass makes its stand at the gate and the losing one in the hall, so both
        // ways into the battle are covered.
        choose(result == won ? sect_gate_stand : sect_hall_stand);
        fight(sword_demon_battle, result);
        expect_told({villa_falls, demon_hunt_sets_out, elder_last_words, elder_words_pondered});
        EXPECT_EQ(scene().life_ended, result == lost);
        // A lost battle ends the life here, so the checks on the survivor are skipped.
        if (result == lost) continue;
        EXPECT_TRUE(player->contains_buff(buff_id::sword_master));
        EXPECT_FALSE(character_tool::is_in_world(npc_id::sword_demon));
    }
}

TEST_F(storyline, an_outsider_finds_the_cave_and_ends_the_demon) {
    hear_of_sects_fall();
    buy_map_and_travel(place_id::wasteland);
    buy_map_and_travel(place_id::sword_sect);
    fight(sword_demon_duel, won);
    EXPECT_TRUE(carries(item_type::book, book_id::sword_classic));
    EXPECT_FALSE(character_tool::is_in_world(npc_id::sword_demon));
    // The thunder that ends the demon comes within 6 months when nobody faces him, as the next
    // test shows. Waiting 7 and expecting the exception proves that it does not come after he has
    // been slain.
    EXPECT_THROW(wait_for(sword_demon_end, 7), std::runtime_error);
}

TEST_F(storyline, thunder_ends_the_demon_whom_nobody_faces) {
    hear_of_sects_fall();
    wait_for(sword_demon_end, 6);
    EXPECT_FALSE(character_tool::is_in_world(npc_id::sword_demon));
}

TEST_F(storyline, a_talisman_disciple_sees_the_foundling_grow_up) {
    show(talisman_path);
    player->water = 10;
    buy_map_and_travel(place_id::harbour);
    act("云舟老者");
    expect_told({harbour_arrival, voyage_to_talisman_sect, first_talisman_lesson});

    // The story moves on by the calendar, so each wait gives the upper limit of months for its
    // event, counted from the one before.
    wait_for(foundling_found, 61);
    wait_for(foundling_ill, 71);
    travel(place_id::fangzhang_island);
    act("寻找冰心叶");
    fight(ice_leaf_guardian, won);
    travel(place_id::cold_cave);
    wait_for(foundling_return, 7);
    travel(place_id::talisman_sect);
    expect_told({foundling_initiated, foundling_secret, foundling_pearl});
}

TEST_F(storyline, a_forced_fifth_stage_leads_over_the_snow_mountains_to_the_sixth) {
    become_winery_pupil();
    // Four breakthroughs lead to the fifth stage. The sixth is tried only after the fight in the
    // mountains, and the level is read from the method itself.
    for (int stage = 2; stage <= 5; ++stage) raise_drinking_method();
    act("去雪山");
    fight(snow_mountain_shadow, won);
    raise_drinking_method();
    EXPECT_EQ(player->find_now_skill_system()->level, 6);
    expect_told({winery_visit_hint, winery_dummy_beaten, drinking_paths, wine_talks_offered, snow_mountain_pass});
}

TEST_F(storyline, ten_talks_and_wisdom_earn_the_last_lesson) {
    become_winery_pupil();
    for (int stage = 2; stage <= 4; ++stage) raise_drinking_method();
    // Time is moved on before each talk, so that no two of the ten fall in the same month.
    for (int talks = 0; talks < 10; ++talks) {
        game().remove_ac_point(game().now_ac_point + 1);
        interact(npc_id::winery_master, "醉论");
        play_on();
    }
    player->intelligence = 100;
    raise_drinking_method();
    // The last lesson is lost on purpose: the farewell has to follow a defeat too.
    fight(winery_last_lesson, lost);
    expect_told({winery_farewell});
}

TEST_F(storyline, the_buskers_of_tianluan_are_met_once) {
    buy_map_and_travel(place_id::hongzhou_city);
    play_to(tianluan_streets);
    press_first();
    // Either no window may be open or it has to show another event, so the check allows for
    // something else following the meeting.
    EXPECT_FALSE(window() && shown_id() == tianluan_streets);
    EXPECT_TRUE(game().tam->contains(task_id::perform_in_street));
}

TEST_F(storyline, a_physicians_fame_brings_the_last_volumes) {
    player->add_life_skill(life_skill_id::medicine, 1);
    player->world_effect = 1;
    // Experience is added in small portions and the story played after each, so that events set
    // off on the way to level 6 are answered as they come. The skill is looked up again on every
    // round.
    while (player->find_life_skill(life_skill_id::medicine)->level < 6) {
        player->add_life_skill_exp(life_skill_id::medicine, 10);
        play_on();
    }
    EXPECT_TRUE(carries(item_type::book, book_id::medicine_4));
    EXPECT_TRUE(carries(item_type::book, book_id::medicine_5));
}

}  // namespace
}  // namespace qingya
