/*
 * Checks single events of the sword sect and the state they leave behind, mostly by opening an
 * event directly and reading its text, choices and effects on the world. Each test starts in a
 * fresh game as a member of the sect. The tests then set place, weapon, companions or flags, since
 * the same event is told differently depending on them. Many show an event twice or run two
 * variants, and check that wording which fits one is absent from the other. The later ones follow
 * the fall of villa and sect through tasks, scheduled events, prices and monthly news.
 */
#include "core/character_ac.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/event.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/place.hpp"
#include "core/ids/task.hpp"
#include "core/power_rank.hpp"
#include "platform/text.hpp"
#include "support/memberships.hpp"
#include "support/people.hpp"
#include "support/story_test.hpp"
#include "world/place_entity.hpp"
#include "world/task_manager.hpp"
#include "world/time_manager.hpp"
#include "world/world_setting.hpp"

namespace qingya {
namespace {

using character_tool::find_character_by_id;
using ::testing::HasSubstr;

class sword_sect : public story_test {
protected:
    // The membership comes from join and not from start_game. A test that calls start_game again
    // therefore plays on as an outsider unless it joins once more.
    void SetUp() override {
        start_game();
        player->this_bag->space = 20;
        join(team_type::jianyi);
    }

    // Entries of the calendar's list are tuples with the event id in second position.
    static bool is_scheduled(int id) {
        return any_of(game().tm->time_event_list, [id](const auto& entry) { return std::get<1>(entry) == id; });
    }

    static float lanzhou_prices() { return game().zhou_wujia.at(1); }

    // What the character's daily activity reads as over forty months, one line a month.
    static std::string daily_lines_of(const ref<character>& c) {
        c->near_list.clear();
        for (int month = 0; month < 40; ++month) character_ac(routine_id::daily_activity, c).run();
        return text::join(c->near_list, "\n");
    }
};

TEST_F(sword_sect, a_study_needs_more_than_its_threshold_of_sword_intent) {
    // The bound is exclusive: for sword_talk an intent of 10 brings no gain and 11 does. The
    // values are floats to match the rank's value.
    for (const auto& [id, threshold] : {std::pair{event_id::sword_talk, 10.f},
                                        {event_id::mend_sword_classic, 50.f},
                                        {event_id::sword_lecture, 200.f}}) {
        for (const float intent : {threshold, threshold + 1}) {
            // Plenty of action points, so that a missing gain can be put down to the sword intent
            // alone.
            game().now_ac_point = 1000;
            player->get_power_rank(pr_type::jianyi)->value = intent;
            show(id);
            EXPECT_EQ(text::contains(shown_text(), "剑意+"), intent > threshold) << id;
        }
    }
}

TEST_F(sword_sect, the_senior_sisters_drill_needs_no_sword_of_ones_own) {
    go_to(place_id::sword_sect);
    player->weapon = nullptr;
    show(event_id::sister_training);
    EXPECT_THAT(shown_text(), HasSubstr("枝梢上搁了一枚松果"));

    // Using the sword puts it into the player's hand, and the pinecone moves from the twig to the
    // tip of the blade.
    give_sword(0)->use_item(player);
    show(event_id::sister_training);
    EXPECT_THAT(shown_text(), HasSubstr("剑尖上搁了一枚松果"));
}

TEST_F(sword_sect, the_senior_sisters_drill_reads_as_a_return_only_after_one_was_stood_through) {
    // Opened away from the sect, the drill must not count as stood through, so the next showing,
    // on the mountain, still has to read as the first.
    go_to(place_id::capital);
    show(event_id::sister_training);
    go_to(place_id::sword_sect);
    show(event_id::sister_training);
    EXPECT_THAT(shown_text(), HasSubstr("你这才发觉"));
    for (int month = 0; month < 2; ++month) {
        show(event_id::sister_training);
        EXPECT_THAT(shown_text(), HasSubstr("剑鞘又挑到了你的被角上"));
        EXPECT_THAT(shown_text(), ::testing::Not(HasSubstr("你这才发觉")));
    }
}

TEST_F(sword_sect, merging_gives_up_the_very_sword_picked_even_among_twins) {
    // This sword stays in the bag and is never wielded. Alone it has no partner, so the first
    // showing has to refuse the merge.
    const auto kept = give_sword(1);
    show(event_id::merge_spirits_first);
    EXPECT_THAT(shown_text(), HasSubstr("你没有合适的可以合并的剑灵"));

    // The second sword has the same spirit level and is wielded. The captions cannot tell the
    // twins apart, so the result is checked on the very objects.
    const auto given = give_sword(1);
    given->use_item(player);
    show(event_id::merge_spirits_first);
    window()->press(1);
    press("剑灵1级");
    EXPECT_THAT(player->this_bag->get_range_by_type(item_type::weapon), ::testing::ElementsAre(kept));
    // Two spirits of level 1 make one of level 2 in the sword that was kept, while the player's
    // hand is empty because the wielded twin was given up.
    EXPECT_EQ(kept->get_data("jianling"), 2);
    EXPECT_FALSE(player->weapon);
}

TEST_F(sword_sect, the_forge_master_does_not_tell_a_returning_visitor_everything_again) {
    go_to(place_id::sword_villa);
    // Shows the forge twice in the same state. The first telling has to hold the passage, and the
    // second has to replace it with the shorter wording.
    const auto visit = [this](const char* told, const char* again) {
        show(event_id::heart_sword_forge);
        EXPECT_THAT(shown_text(), HasSubstr(told));
        show(event_id::heart_sword_forge);
        EXPECT_THAT(shown_text(), ::testing::AllOf(HasSubstr("沿着指示牌"), HasSubstr("还是一点声响也没有"),
                                                   HasSubstr(again), ::testing::Not(HasSubstr(told))));
    };
    visit("这炉火点一回", "只认令,不认人");
    // The token opens another telling with a first time of its own, so the earlier visits without
    // it must not make this one read as a return.
    player->this_bag->add_item(item_type::wupin, wupin_id::forging_token);
    visit("见你发愣", "这回你没有发愣");
}

TEST_F(sword_sect, a_heart_sword_takes_its_strength_from_five_herbs) {
    bag& pack = *player->this_bag;
    go_to(place_id::sword_villa);
    game().xinjian_level = 2;
    pack.add_item(item_type::wupin, wupin_id::forging_token);
    // Four herbs are one short, so the window has nothing to offer but its confirmation.
    pack.add_item(item_type::lingbao, lingbao_id::spirit_grass, 4, item_rank::blue);
    show(event_id::heart_sword_forge);
    EXPECT_THAT(captions(), ::testing::ElementsAre("确定"));

    // The fifth ingredient is of another kind and has no rank given, which shows that the forge
    // accepts a mixed set.
    pack.add_item(item_type::lingbao, lingbao_id::cold_heart_iron);
    // The level is dropped to 0 for one showing to check the wording for an empty forge, then
    // restored, because the forging below needs it.
    game().xinjian_level = 0;
    show(event_id::heart_sword_forge);
    EXPECT_THAT(shown_text(), ::testing::AllOf(HasSubstr("里头还是空的"), ::testing::Not(HasSubstr("里头是有一口"))));
    game().xinjian_level = 2;
    show(event_id::heart_sword_forge);
    EXPECT_THAT(shown_text(), HasSubstr("里头是有一口"));
    press("挑选");
    while (screens.item_picker) screens.pick_item(screens.item_picker->items.front());
    frames().settle();

    // Token and five ingredients have to be used up, so that the new sword is the one thing left
    // in the bag.
    ASSERT_THAT(pack.get_list(), ::testing::SizeIs(1));
    const auto sword = pack.get_list().front();
    EXPECT_EQ(sword->rank, item_rank::color);
    EXPECT_TRUE(sword->is_weapon_type(skill_class::sword));
    EXPECT_EQ(sword->use_info, "剑类功法伤害增加155%");
    // The picked items must not linger in the temporary list, and the forge must not be on offer
    // at the villa again.
    EXPECT_TRUE(game().temp_item_list.empty());
    EXPECT_FALSE(ac_event::contains(game().now_stay_place()->ac_list, event_id::heart_sword_forge));
}

TEST_F(sword_sect, a_junior_who_slept_early_watches_the_tournament_from_the_stands) {
    show(event_id::tournament_summons);
    press_first();
    // The senior brother is made strong by the summons, before the eve is shown.
    EXPECT_GE(find_character_by_id(npc_id::sword_senior_brother)->get_power(), 11999);
    show(event_id::tournament_eve);
    EXPECT_THAT(shown_text(), HasSubstr("由于你的实力低微"));
    EXPECT_FALSE(game().tam->contains(task_id::sword_tournament));
    press("歇息");
    // Collects the text of the windows passed on the way, so passages can be checked without
    // knowing which window holds them.
    const std::string story = read_until(event_id::tournament_aftermath);
    for (const char* passage : {"你站在看台外", "师兄们在邪力的冲击下", "而一边身着清凉的女子"})
        EXPECT_THAT(story, HasSubstr(passage));
    EXPECT_TRUE(is_scheduled(event_id::tournament_inquiry));

    show(event_id::tournament_inquiry);
    press("请命");
    press("胭脂");
    // Once the errand is accepted it is the arrival in the city that opens the inquiry, so the
    // move itself has to bring up the window.
    map_tool::move_to_place(place_id::hanming_city, false, false);
    EXPECT_EQ(shown_id(), event_id::inquiry_in_town);
}

TEST_F(sword_sect, the_unwarned_sect_loses_villa_and_masters_and_makes_its_stand) {
    go_to(place_id::sword_villa);
    // A bystander at the villa shows that the event moves whoever is there and not just the
    // player.
    const auto visitor = add_plain_npc();
    visitor->place = place_id::sword_villa;
    show(event_id::villa_falls);
    EXPECT_THAT(shown_text(), HasSubstr("你离庄去寒明城,前后不过一夜"));
    press("回山");
    EXPECT_THAT(shown_text(), HasSubstr("纸鸢底下坠着她屋子的钥匙"));
    EXPECT_EQ(game().now_place, place_id::hanming_city);
    EXPECT_EQ(visitor->place, place_id::hanming_city);
    EXPECT_FALSE(contains(game().place_entitys, place_id::sword_villa));
    // Master and demon are both out of the world after the fall. The demon is back, with his
    // cursed sword, when the attack is shown below.
    EXPECT_FALSE(find_character_by_id(npc_id::sword_master));
    EXPECT_FALSE(find_character_by_id(npc_id::sword_demon));

    show(event_id::demon_attacks_sect);
    EXPECT_THAT(shown_text(), HasSubstr("昼夜兼程"));
    EXPECT_TRUE(find_character_by_id(npc_id::sword_demon)->wields(weapon_id::cursed_sword));
    read_until(event_id::sword_demon_battle);
    EXPECT_EQ(game().now_place, place_id::sword_sect);
    show(event_id::slain_by_sword_demon);
    press_first();
    EXPECT_THAT(screens.dead_text, HasSubstr("被剑魔击杀"));
}

TEST_F(sword_sect, a_disciple_at_the_gate_is_handed_the_key_as_the_masters_ride_out) {
    // The player stands at the sect, so the story has to be told face to face and must not mention
    // a kite.
    go_to(place_id::sword_sect);
    show(event_id::demon_hunt_sets_out);
    EXPECT_THAT(shown_text(), HasSubstr("缰绳却被大师姐抽走了"));
    EXPECT_THAT(shown_text(), ::testing::Not(HasSubstr("纸鸢")));
}

TEST_F(sword_sect, seniors_who_walk_with_the_player_are_called_home_as_the_masters_ride_out) {
    struct along_case {
        std::vector<int> seniors;
        const char* told;
    };
    for (const auto& [seniors, told] : std::vector<along_case>{
             {{npc_id::sword_senior_sister}, "大师姐看完,当夜便动身回山"},
             {{npc_id::sword_senior_brother}, "大师兄是接了剑主的纸鸢"},
             {{npc_id::sword_senior_brother, npc_id::sword_senior_sister}, "大师兄和大师姐看完"},
         }) {
        // A new game for each case, so that companions of the case before do not change the
        // wording. The sect has to be joined again after it.
        start_game();
        join(team_type::jianyi);
        go_to(place_id::hanming_city);
        for (const int id : seniors) character_tool::become_partner(find_character_by_id(id));
        show(event_id::demon_hunt_sets_out);
        EXPECT_THAT(shown_text(), HasSubstr(told));
        // Her key comes by kite only when she is not beside the player.
        EXPECT_EQ(text::contains(shown_text(), "放出一只纸鸢寻你"),
                  seniors.size() == 1 && seniors[0] != npc_id::sword_senior_sister);
        EXPECT_TRUE(game().partners.empty());
    }
}

TEST_F(sword_sect, a_disciple_on_the_mountain_runs_to_the_gate_and_may_fall_there_empty_handed) {
    show(event_id::villa_falls_news);
    go_to(place_id::sword_sect);
    show(event_id::demon_attacks_sect);
    EXPECT_THAT(shown_text(), HasSubstr("在山上响成一片"));
    press("撤走");
    // With the hand empty, the death scene has to avoid its line about a blade.
    player->weapon = nullptr;
    show(event_id::slain_by_sword_demon);
    EXPECT_THAT(shown_text(), HasSubstr("护身的真气断了"));
    EXPECT_THAT(shown_text(), ::testing::Not(HasSubstr("兵刃")));
}

TEST_F(sword_sect, masters_held_on_the_mountain_sit_by_the_demon_and_speak_again_after_the_thunder) {
    for (const bool masters_held : {true, false}) {
        // The first pass keeps the membership from SetUp and the second starts over as an
        // outsider. That difference decides whether the masters are found on the mountain.
        if (!masters_held) start_game();
        show(event_id::villa_falls_news);
        show(event_id::sword_sect_destroyed);
        press("榜文");
        go_to(place_id::sword_sect);
        show(event_id::sword_demon_duel);
        EXPECT_EQ(text::contains(shown_text(), "殿前的石阶上坐着剑主温归鸿"), masters_held);
        // Turning back leaves the demon alive and the player on the mountain, which the wording of
        // the thunder below depends on.
        press("退回门槛外");
        show(event_id::sword_demon_end);
        EXPECT_EQ(text::contains(shown_text(), "第三天才开口"), masters_held);
        // Whoever turned back at the gate is still on the mountain, and sees the thunder close.
        EXPECT_THAT(shown_text(), HasSubstr("看得清清楚楚"));
    }
}

TEST_F(sword_sect, the_burnt_villa_takes_its_visits_and_its_unfinished_errands_with_it) {
    const auto disciple = add_plain_npc();
    // One errand leads to the villa and the other does not, so the check can tell a selective
    // removal from clearing the whole list.
    disciple->oa_list = {{villa_visit, {}}, {"执行宗门任务", {}}};
    game().tam->add_task(task_id::sect_stand_guard);
    game().tam->add_task(task_id::forge_heart_sword);
    // Makes sure that the villa and its guard duty are there to begin with; otherwise the absences
    // checked below would prove nothing.
    ASSERT_TRUE(
        ac_event::contains(game().place_entitys.at(place_id::sword_villa)->ac_list, event_id::villa_guard_duty));
    show(event_id::villa_falls);
    EXPECT_FALSE(game().tam->contains(task_id::sect_stand_guard));
    EXPECT_FALSE(game().tam->contains(task_id::forge_heart_sword));
    ASSERT_THAT(disciple->oa_list, ::testing::SizeIs(1));
    EXPECT_EQ(disciple->oa_list.front().info, "执行宗门任务");
}

TEST_F(sword_sect, the_tournament_calls_only_those_still_in_the_sect) {
    const auto eve_is_posted = [] {
        return ac_event::contains(game().place_entitys.at(place_id::sword_sect)->ac_list, event_id::tournament_eve);
    };
    show(event_id::tournament_summons);
    press_first();
    ASSERT_TRUE(eve_is_posted());
    // Leaving the sect has to withdraw both the posted eve and the task of the tournament.
    player->change_team(team_type::none);
    EXPECT_FALSE(eve_is_posted());
    EXPECT_FALSE(game().tam->contains(task_id::sword_tournament));

    // Ignored, the call itself strikes the player off, and says so once.
    join(team_type::jianyi);
    show(event_id::tournament_summons);
    press_first();
    // The log is emptied so that messages from the first departure cannot satisfy or spoil the
    // checks below.
    screens.log.clear();
    // Runs the monthly task check twelve times without touching the calendar, long enough for the
    // unanswered call to lapse.
    for (int month = 0; month < 12; ++month) game().tam->task_time_process();
    EXPECT_EQ(player->team, team_type::none);
    EXPECT_FALSE(eve_is_posted());
    EXPECT_TRUE(screens.logged("不听从召唤"));
    // The expulsion already has its own message, so the usual line about an abandoned task must
    // not be logged beside it.
    EXPECT_FALSE(screens.logged("不得不放弃任务：试剑大会"));

    // Struck off after the tournament, with its inquiry still to come or under way.
    for (const int step : {event_id::tournament_aftermath, event_id::inquiry_errand}) {
        join(team_type::jianyi);
        show(event_id::tournament_aftermath);
        if (step == event_id::inquiry_errand) show(step);
        player->change_team(team_type::none);
        EXPECT_FALSE(is_scheduled(event_id::tournament_inquiry)) << step;
        EXPECT_TRUE(game().place_entitys.at(place_id::hanming_city)->enter_triger.empty()) << step;
    }
}

TEST_F(sword_sect, the_news_of_the_villa_keeps_the_master_at_home_for_one_who_has_left_his_sect) {
    show(event_id::villa_falls_news);
    EXPECT_THAT(shown_text(), HasSubstr("剑主温归鸿却封了山门"));
    // Starting over without joining gives the outsider's version, in which the master rides out
    // himself. Moving to the wasteland also checks that the text names where the player slept.
    start_game();
    go_to(place_id::wasteland);
    show(event_id::villa_falls_news);
    EXPECT_THAT(shown_text(), HasSubstr("剑主温归鸿已经亲自带人追了下去"));
    EXPECT_THAT(shown_text(), HasSubstr("你那几夜就宿在荒原上"));
}

TEST_F(sword_sect, the_thunder_undoes_the_demons_hold_however_it_began) {
    // The demon can take the sect by attacking it or, for an outsider, through news of its fall.
    // Both ways have to raise the prices to 1.2 and set a date for the thunder.
    for (const auto& [id, caption] :
         {std::pair{event_id::demon_attacks_sect, "撤走"}, {event_id::sword_sect_destroyed, "榜文"}}) {
        start_game();
        show(event_id::villa_falls_news);
        show(id);
        press(caption);
        EXPECT_FLOAT_EQ(lanzhou_prices(), 1.2f);
        EXPECT_TRUE(is_scheduled(event_id::sword_demon_end));

        show(event_id::sword_demon_end);
        EXPECT_FALSE(find_character_by_id(npc_id::sword_demon));
        // The price factor returns to exactly 1, and the trigger waiting at the sect's entrance
        // goes with the demon, so a later visit cannot set it off.
        EXPECT_FLOAT_EQ(lanzhou_prices(), 1);
        EXPECT_FALSE(game().tam->contains(task_id::defeat_sword_demon));
        EXPECT_TRUE(game().place_entitys.at(place_id::sword_sect)->enter_triger.empty());
    }
}

TEST_F(sword_sect, a_friend_on_the_road_with_the_player_brings_the_warning_by_kite) {
    character_tool::creat_npc(npc_id::shanhai_friend);
    show(event_id::raid_warning);
    EXPECT_THAT(shown_text(), HasSubstr("不知赶了多少路"));

    // As a companion she cannot arrive from afar, so the same warning has to come without the
    // lines about her journey.
    character_tool::become_partner(find_character_by_id(npc_id::shanhai_friend));
    show(event_id::raid_warning);
    EXPECT_THAT(shown_text(), HasSubstr("纸鸢"));
    EXPECT_FALSE(text::contains(shown_text(), "不知赶了多少路"));
    EXPECT_FALSE(text::contains(shown_text(), "我在家拉肚子"));
}

TEST_F(sword_sect, the_toad_is_faced_alone_once_the_senior_sister_is_gone) {
    show(event_id::toad_demon);
    EXPECT_THAT(captions(), ::testing::ElementsAre("与师姐一同拔剑"));
    EXPECT_THAT(shown_text(), HasSubstr("沈听霜好感+10"));

    // With the sister out of the world, neither the first meeting nor the rematch may mention her,
    // and the choice changes from fighting together to fighting alone.
    character_tool::remove_npc(npc_id::sword_senior_sister);
    for (const int id : {event_id::toad_demon, event_id::toad_demon_rematch}) {
        show(id);
        EXPECT_FALSE(text::contains(shown_text(), "师姐忽然")) << id;
        EXPECT_FALSE(text::contains(shown_text(), "她把炭枝")) << id;
    }
    show(event_id::toad_demon);
    EXPECT_THAT(captions(), ::testing::ElementsAre("拔剑上前"));
}

TEST_F(sword_sect, the_masters_held_on_the_mountain_live_a_captives_days) {
    const auto master = find_character_by_id(npc_id::sword_master);
    const auto days = [&] { return daily_lines_of(master); };
    EXPECT_THAT(days(), HasSubstr("新弟子"));

    game().setting->jianyi_is_destory = true;
    const std::string held = days();
    EXPECT_FALSE(text::contains(held, "新弟子"));
    EXPECT_THAT(held, HasSubstr("剑魔"));

    // The flag for the fallen sect is still set here. It is the demon's end in the event history
    // that gives the masters back their ordinary days.
    game().event_history.push_back(event_id::sword_demon_end);
    EXPECT_THAT(days(), HasSubstr("新弟子"));
}

TEST_F(sword_sect, a_senior_who_goes_along_with_the_player_leaves_the_sects_halls_behind) {
    const auto sister = find_character_by_id(npc_id::sword_senior_sister);
    const auto days = [&] { return daily_lines_of(sister); };
    EXPECT_THAT(days(), HasSubstr("剑坪"));

    // As a companion she is away from the sect, so lines naming its halls or disciples have to
    // vanish from her days.
    character_tool::become_partner(sister);
    const std::string along = days();
    for (const char* hall : {"剑坪", "演武场", "寒涧", "弟子"}) EXPECT_FALSE(text::contains(along, hall)) << hall;
    EXPECT_THAT(along, HasSubstr("住处"));

    // Walking with the player onto the mountain that the demon holds, she is still nobody's captive.
    game().setting->jianyi_is_destory = true;
    // Place and flag alone would make her look like one of the captives; being the player's
    // companion has to count for more.
    sister->place = place_id::sword_sect;
    const std::string on_the_mountain = days();
    EXPECT_FALSE(text::contains(on_the_mountain, "石阶"));
    EXPECT_THAT(on_the_mountain, HasSubstr("住处"));
}

// Some years of the sect's news, as its members read it.
std::string years_of_sect_news() {
    team& sect = *game().teams.at(team_type::jianyi);
    std::vector<std::string> news;
    for (int year = 0; year < 8; ++year) {
        for (int month = 1; month <= 12; ++month) {
            game().tm->now_month = month;
            sect.near_list.clear();
            sect.jianyi_month_activaty();
            news.insert(news.end(), sect.near_list.begin(), sect.near_list.end());
        }
    }
    return text::join(news, "\n");
}

TEST_F(sword_sect, the_sects_news_goes_to_the_villa_and_trains_only_while_both_stand) {
    EXPECT_THAT(years_of_sect_news(), AllOf(HasSubstr("前往万剑山庄"), HasSubstr("护法"), HasSubstr("招收")));

    // The changes add up from here: first the villa goes, then the sect falls as well, and in the
    // end the player takes over as its master.
    map_tool::remove_place(place_id::sword_villa);
    const std::string without_villa = years_of_sect_news();
    EXPECT_FALSE(text::contains(without_villa, "万剑山庄"));
    EXPECT_TRUE(text::contains(without_villa, "招收"));

    game().setting->jianyi_is_destory = true;
    // Emptied so that the check for sect actions sees just what the fallen sect logs.
    screens.log.clear();
    screens.toasts.clear();
    EXPECT_TRUE(years_of_sect_news().empty());
    EXPECT_FALSE(screens.logged("宗门行动"));

    // The flag stays set; the player's buff alone is enough to bring the recruiting news back.
    player->add_buff(buff_id::sword_master);
    EXPECT_THAT(years_of_sect_news(), HasSubstr("招收"));
}

TEST_F(sword_sect, a_fallen_sect_can_no_longer_be_spied_on) {
    // The event is shown anew on each call, so its choices are built from the state at that
    // moment.
    const auto offers_the_sect = [this] {
        show(event_id::spy_on_sect);
        return any_of(captions(), [](const std::string& caption) { return text::contains(caption, "剑一阁"); });
    };
    EXPECT_TRUE(offers_the_sect());
    game().setting->jianyi_is_destory = true;
    EXPECT_FALSE(offers_the_sect());
    player->add_buff(buff_id::sword_master);
    EXPECT_TRUE(offers_the_sect());
}

TEST_F(sword_sect, a_demon_killed_early_does_not_come_back) {
    // The demon is gone before the sect's fall is told, so the window offers a plain confirmation
    // instead of the notice. Neither the task nor the higher prices may follow.
    character_tool::remove_npc(npc_id::sword_demon);
    show(event_id::villa_falls_news);
    show(event_id::sword_sect_destroyed);
    press("确定");
    EXPECT_FALSE(game().tam->contains(task_id::defeat_sword_demon));
    EXPECT_FLOAT_EQ(lanzhou_prices(), 1);
}

}  // namespace
}  // namespace qingya
