/*
 * Checks what a finished battle leaves behind in the world: events, wounds, loot, deaths, bounties
 * and memberships. Each test begins in a life prepared for any fight; start opens a battle and
 * finish forces the wanted result by killing the losing side or by retreating, while fight does
 * both in a row. The tests then read told for the story texts, queue for the events to come, and
 * the player, places and sects for lasting changes. Because start clears the events, both lists
 * speak of the latest fight, whereas the rest of the world carries over until begin_eventful_life
 * is called again.
 */
#include "combat/player_arena.hpp"
#include "core/buff.hpp"
#include "core/character_tool.hpp"
#include "core/data_keys.hpp"
#include "core/ids/beast.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/combo.hpp"
#include "core/ids/event.hpp"
#include "core/ids/fight_buff.hpp"
#include "core/ids/items.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/place.hpp"
#include "core/ids/skill.hpp"
#include "core/ids/task.hpp"
#include "core/ids/wudao.hpp"
#include "core/life_skill.hpp"
#include "core/power_rank.hpp"
#include "core/scene_state.hpp"
#include "core/textasset_datas.hpp"
#include "world/area_scan_map.hpp"
#include "world/area_scan_map_tool.hpp"
#include "world/map_tool.hpp"
#include "world/place_entity.hpp"
#include "world/team.hpp"
#include "world/world_setting.hpp"
#include "world/yabiao_class.hpp"

namespace qingya {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using enum battle_result;

class outcome_test : public player_arena {
protected:
    void SetUp() override { begin_eventful_life(); }

    // A life in which any fight could take place.
    void begin_eventful_life() {
        begin_life();
        player->extra_skill = {skill_ids::basic_body_attack, skill_ids::sure_escape};
        // Comes before the beast and the bystanders, which are put where the player is at that
        // moment.
        explore(place_id::lost_forest);
        game().now_stay_place()->set_beast(beast_id::giant_tree);
        game().now_biaoju_task = make_ref<yabiao_class>();
        game().yabiao_data = {60, 1000};
        game().set_temp_value("home_base_place", place_id::lost_forest);
        game().set_temp_value(story_key::hunting_sect, static_cast<int>(team_type::jianyi));
        scene().jiaohu_target = bystander(team_type::jianyi);
        bystander(team_type::none)->id = npc_id::sprite_companion;
        for (int id = npc_id::sword_senior_brother; id <= npc_id::sword_demon; ++id) character_tool::creat_npc(id);
    }

    static void explore(int place) {
        map_tool::unlock_map(place);
        game().set_place(place, false);
        // Has to be set before the scan starts, which works on the current area.
        game().now_area_scan_map = area_scan_map::get_list_by_id(place);
        area_scan_map_tool::start_area_scan(1);
    }

    static ref<character> bystander(team_type sect) {
        const ref<character> person = fighter({skill_ids::basic_body_attack});
        person->id = game().get_a_npc_index();
        person->team = sect;
        person->place = game().now_place;
        game().npcs.push_back(person);
        return person;
    }

    void start(int id) {
        // Drops what earlier fights left, so that told and queue can be read from the front and
        // the back without mixing in old entries.
        game().em->clear_all_event();
        fight_tool::creat_enemy(id);
        battle().start_fight(id);
        // Both are taken anew for each battle; those of an earlier one belong to characters who
        // have left the field.
        hero = battle().players.front()->fc;
        foe = battle().first_enemy;
    }

    void finish(battle_result result) {
        if (result == fled) {
            hero->block->runing();
            // Flight goes through the real button, whose label means retreat, and needs no further
            // frame here.
            return press({"撤退"});
        }
        // Passing true selects the player's side, so a loss fells the player and all helpers. The
        // deaths name no killer.
        for (const ref<fight_character>& loser : fight_tool::side_members(result == lost)) loser->dead(nullptr);
        frames().run_frame();
    }

    void fight(int id, battle_result result) {
        start(id);
        finish(result);
    }

    // Real turns on both sides, of which nobody dies.
    void trade_blows() {
        // A shield is taken off each hit, so one this large keeps everybody alive through the 200
        // frames, whatever the strength of the two sides.
        for (const ref<fight_block>& tile : fight_tool::get_all_fight_blocks()) tile->fc->gangqi = 1e12f;
        for (int step = 0; step < 200; ++step) {
            frames().run_frame();
            take_first_choices();
        }
        expect_sound_numbers();
    }

    static const std::vector<std::string>& told() { return game().em->temp_event_info; }
    static const std::vector<int>& queue() { return game().em->event_list; }
    static const std::vector<ac_event>& actions_at(int place) { return game().place_entitys.at(place)->ac_list; }
    int carried(item_type type, int id) const { return player->this_bag->get_item_num(type, id); }
};

TEST_F(outcome_test, every_fight_can_be_won_lost_and_fled) {
    using namespace event_id;
    // A defeat in these queues the death event. The comparison below works both ways: no other
    // fight and no other result may queue it.
    const std::vector<int> deadly = {beast_hunt,    sect_errand_monster, giant_snake,          wind_snake,
                                     spouse_fight,  sprite_fights_guard, sword_demon_duel,     deep_sea_beast,
                                     blocking_tree, great_bird,          snow_mountain_shadow, phoenix_guard,
                                     sect_revenge,  ice_leaf_guardian};
    // After a defeat in these nothing is queued, and the usual text is not looked for.
    const std::vector<int> at_sea = {fish_men, sea_monster, black_sea_bird, blood_flower, fish_men_horde};
    for (const fight_data& record : textasset_datas::records<fight_data>("fight_data")) {
        for (const int id : record.index) {
            for (const battle_result result : {won, lost, fled}) {
                // Where running is not allowed there is no retreat to test.
                if (result == fled && !record.can_run) continue;
                SCOPED_TRACE(text::format("fight {0}, result {1}", id, result));
                // A new life for each result, since a fight can change the world that the next one
                // needs.
                begin_eventful_life();
                start(id);
                // One result is enough for the real turns. The battle must still be open after
                // them, or finish would have nothing to end.
                if (result == won) trade_blows();
                ASSERT_TRUE(battle().is_open());
                finish(result);
                ASSERT_FALSE(battle().is_open());
                EXPECT_EQ(contains(queue(), death), result == lost && contains(deadly, id));
                // Holds after a defeat as well: the player leaves the battle with some hit points,
                // even when the death event is waiting.
                EXPECT_TRUE(player->hp > 0 && player->hp <= player->max_hp);
                if (result == lost && contains(at_sea, id)) {
                    EXPECT_THAT(queue(), IsEmpty());
                } else {
                    // The first text names the result: victory, defeat or escape.
                    EXPECT_THAT(told().at(0), HasSubstr(result == won ? "胜利" : result == lost ? "失败" : "你逃离了"));
                }
            }
        }
    }
}

TEST_F(outcome_test, the_story_goes_on_with_the_right_event) {
    using namespace event_id;
    const std::vector<std::tuple<int, battle_result, int>> cases = {
        {avatar_trial, lost, avatar_trial_won},
        {pursuer_faced, lost, pursuer_aftermath},
        {attack, won, attack_won},
        {attack, lost, attack_lost},
        {giant_snake, won, wind_snake},
        {spouse_fight, won, bride_beaten},
        {winery_dummy, lost, winery_dummy_drunk},
        {winery_dummy_drunk, won, winery_dummy_beaten},
        {winery_last_lesson, lost, winery_farewell},
        {sword_demon_battle, lost, slain_by_sword_demon},
        {fish_men_horde, won, sunken_cargo},
        {exploration_boss, won, exploration_end},
        {arrest, lost, sentencing},
    };
    for (const auto& [id, result, next] : cases) {
        begin_eventful_life();
        fight(id, result);
        // Looks at the last event, so others may stand before it.
        EXPECT_EQ(queue().back(), next) << "fight " << id;
    }
}

TEST_F(outcome_test, wounds_follow_the_hit_points_left_except_in_sparring) {
    const std::vector<std::tuple<int, float, std::vector<int>>> cases = {
        {event_id::fish_men, 0.5f, {}},
        {event_id::fish_men, 0.35f, {buff_id::light_wound}},
        {event_id::fish_men, 0.15f, {buff_id::heavy_wound}},
        {event_id::spar, 0.15f, {}},
    };
    for (const auto& [id, health, wounds] : cases) {
        begin_eventful_life();
        start(id);
        hero->hp = hero->max_hp * health;
        finish(won);
        // Both are checked each time, so a heavy wound must not bring a light one along.
        for (const int wound : {buff_id::light_wound, buff_id::heavy_wound}) {
            EXPECT_EQ(player->contains_buff(wound), contains(wounds, wound)) << health;
        }
    }
    start(event_id::fish_men);
    // A status of the battle worth 21% of the hit points turns into a lasting one on the
    // character, even after an escape.
    hero->add_buff(lines, fight_buff_id::plague, foe, whole_battle, hero->max_hp * 0.21f);
    player->add_buff(buff_id::spider_blessing);
    finish(fled);
    EXPECT_TRUE(player->contains_buff(buff_id::plague));
    fight(event_id::heart_demon, lost);
    // Losing to the heart demon ends with full hit points, despite the fights before.
    EXPECT_EQ(player->hp, player->max_hp);
}

TEST_F(outcome_test, a_win_with_the_sword_brings_sword_intent) {
    player->change_power_rank(pr_type::jianyi, 1);
    player->weapon = give(player, item_type::weapon, weapon_id::iron_sword);
    player->intelligence = 10;
    player->combos.push_back(combo_id::born_swordsman);
    player->wudao[wudao_id::sword_from_battle] = 2;
    // The defeat comes first because the log is searched as a whole: after the victory its line
    // would already be there. The search text stops at the plus sign and so matches any amount.
    fight(event_id::heart_demon, lost);
    EXPECT_FALSE(screens.logged("剑意+"));
    fight(event_id::fish_men, won);
    EXPECT_TRUE(screens.logged("(剑意+12)"));
}

TEST_F(outcome_test, a_hunt_that_passes_the_month_is_told_first_and_keeps_its_beast) {
    const ref<hugebeast> beast = game().now_stay_place()->beast;
    beast->state = hunt_state::hunt;
    start(event_id::beast_hunt);
    foe->hp = 77;
    finish(fled);
    // The wounds of the battle are written back to the beast, which starts the next hunt with
    // them.
    EXPECT_EQ(beast->now_hp, 77);

    // One month left for the hunt and no action points: the victory itself makes the month turn.
    // The beast must still be counted as killed, not as gone.
    beast->timer = 1;
    game().now_ac_point = 0;
    game().tm->add_time_event(true, 1, 1, "下个月的事");
    const int fame = player->world_effect;
    fight(event_id::beast_hunt, won);
    EXPECT_EQ(beast->state, hunt_state::dead);
    EXPECT_EQ(player->world_effect, fame + 10);
    // Right behind the line with the result, ahead of anything the new month tells.
    EXPECT_THAT(told().at(1), HasSubstr("击杀了" + beast->name));
    EXPECT_THAT(told(), Contains("下个月的事"));
}

TEST_F(outcome_test, the_deepest_master_of_an_area_guards_a_skill_and_a_defeat_ends_the_run) {
    const int owed = game().now_area_scan_map->ac_point;
    fight(event_id::exploration_boss, won);
    // The exploration has just begun at depth 1, so beating the master brings points but no skill
    // yet.
    EXPECT_FALSE(contains(player->skill_library, skill_ids::wood_nurture));
    EXPECT_EQ(game().now_area_scan_map->ac_point, owed + 10);

    // Moves the player to the bottom without walking there. The same fight now gives the skill and
    // puts the blocking tree on the map.
    game().now_stay_place()->set_data("now_depth", game().now_area_scan_map->max_depth);
    fight(event_id::exploration_boss, won);
    EXPECT_THAT(player->skill_library, Contains(skill_ids::wood_nurture));
    EXPECT_TRUE(ac_event::contains(actions_at(place_id::lost_forest), event_id::blocking_tree));
    fight(event_id::blocking_tree, won);
    EXPECT_FALSE(ac_event::contains(actions_at(place_id::lost_forest), event_id::blocking_tree));
    // Felling the tree takes away its action and opens the way to the next area.
    EXPECT_TRUE(contains(game().place_entitys, place_id::deep_forest));

    start(event_id::exploration_fight);
    // Queued while the battle is on, to show that a defeat also removes steps of the exploration
    // that were already waiting.
    game().em->add_event(event_id::exploration_rest);
    finish(lost);
    // Exactly two texts: the defeat and the loss of the treasures found.
    EXPECT_THAT(told(), ElementsAre("战斗失败！", HasSubstr("灵宝也丢失了")));
    EXPECT_FALSE(contains(queue(), event_id::exploration_rest));
}

TEST_F(outcome_test, every_area_yields_each_kind_of_loot) {
    for (const int place : area_scan_map::get_maoxian_list()) {
        explore(place);
        std::string stories;
        for (int round = 0; round < 30; ++round) {
            fight(event_id::exploration_fight, won);
            // Each fight clears the texts, so the second one, which names the loot, is gathered
            // here. Thirty victories give all four kinds a chance to turn up.
            stories += told().at(1);
        }
        for (const char* loot : {"获得一株灵宝", "一些食材", "获得一袋铜钱", "石桃碎片"})
            EXPECT_THAT(stories, HasSubstr(loot));
        EXPECT_GE(player->this_bag->get_item(item_type::wupin, wupin_id::purse)->use_value(), 1);
        // Otherwise a purse from this area could satisfy the check in the next.
        player->this_bag->items.clear();
    }
}

TEST_F(outcome_test, the_mechanical_beast_can_be_tried_again_until_it_is_beaten) {
    fight(event_id::mechanical_beast, fled);
    // The label means "fight again". Winning the rematch has to remove it together with the choice
    // to give up, or the prize could be fetched twice.
    EXPECT_TRUE(ac_event::contains(actions_at(place_id::yunjie_city), "再战"));
    fight(event_id::mechanical_beast_rematch, won);
    EXPECT_FALSE(ac_event::contains(actions_at(place_id::yunjie_city), "再战"));
    EXPECT_FALSE(ac_event::contains(actions_at(place_id::yunjie_city), "放弃"));
    EXPECT_EQ(carried(item_type::fabao, fabao_id::abyss_plate), 1);
}

TEST_F(outcome_test, attacking_a_fellow_disciple_ends_the_membership_and_its_shares) {
    player->change_team(team_type::jianyi);
    // Starts from strong affection, so that ending at -200 or below shows a fall of at least 320.
    scene().jiaohu_target->heart_value[character::player_id] = 120;
    fight(event_id::attack, won);
    EXPECT_EQ(player->team, team_type::none);
    EXPECT_TRUE(player->contains_buff(buff_id::sworn_enemy));
    EXPECT_LE(scene().jiaohu_target->heart_value.at(character::player_id), -200);

    fight(event_id::villa_battle, won);
    const ref<team> sect = game().teams.at(team_type::jianyi);
    // The same life goes on: having left the sect, the player must not get a share in it back
    // through the battle at the villa.
    EXPECT_FALSE(contains(sect->member_gongxian, character::player_id));
    EXPECT_TRUE(
        character_tool::find_character_by_id(npc_id::sword_senior_brother)->contains_buff(buff_id::sword_master));
}

TEST_F(outcome_test, the_deaths_that_the_story_tells_come_even_where_the_world_spares_story_characters) {
    struct told_death {
        int fight;
        battle_result result;
        std::vector<int> dead;
    };
    // Losing at the villa costs both the master and the demon their lives; winning either fight
    // against the demon costs the demon's.
    for (const auto& [id, result, dead] :
         {told_death{event_id::villa_battle, lost, {npc_id::sword_master, npc_id::sword_demon}},
          told_death{event_id::sword_demon_battle, won, {npc_id::sword_demon}},
          told_death{event_id::sword_demon_duel, won, {npc_id::sword_demon}}}) {
        begin_eventful_life();
        // The condition for the whole test: with npc_dead on, the deaths would prove nothing about
        // the exception.
        ASSERT_FALSE(game().setting->npc_dead);
        fight(id, result);
        // A dead character is no longer found by id. The sister below must be, so the deaths stay
        // limited to those named.
        for (const int gone : dead) EXPECT_FALSE(character_tool::find_character_by_id(gone)) << id << ": " << gone;
        EXPECT_TRUE(character_tool::find_character_by_id(npc_id::sword_senior_sister)) << id;
    }
}

TEST_F(outcome_test, resisting_arrest_raises_the_bounty_or_calls_worse_hunters) {
    player->reward = 200;
    fight(event_id::arrest, won);
    EXPECT_EQ(player->reward, 210);
    EXPECT_THAT(told().at(1), HasSubstr("斩妖卫"));
    for (const auto& [level, next] : {std::pair{5, event_id::great_bird}, {6, event_id::phoenix_guard}}) {
        // One above the limit of the level below puts the bounty at the start of the wanted level:
        // for 5 that is the limit of 4 plus 1.
        player->reward = character::get_reward_limit(level - 1) + 1;
        fight(event_id::arrest, won);
        EXPECT_EQ(queue().back(), next);
    }
    fight(event_id::great_bird, won);
    // Counts entries in the bag, not the number within one stack.
    EXPECT_EQ(count_of(player->this_bag->get_all_item(item_type::wupin, wupin_id::unappraised_herb)), 10);
}

TEST_F(outcome_test, the_sea_takes_the_boat_and_the_charm_saves_from_the_deep) {
    game().boat_id = 1;
    fight(event_id::sea_monster, lost);
    EXPECT_EQ(game().boat_id, data_manager::no_boat);

    player->zhuangbei = give(player, item_type::zhuangbei, zhuangbei_id::lucky_charm);
    player->zhuangbei->num = 1;
    fight(event_id::deep_sea_beast, lost);
    // The same defeat queues death in the test of all fights; the charm replaces it with a rescue.
    EXPECT_EQ(queue().back(), event_id::deep_sea_rescue);
    // The charm is used up, and must be gone both from the body and from the bag, which refer to
    // it separately.
    EXPECT_EQ(player->zhuangbei, nullptr);
    EXPECT_EQ(carried(item_type::zhuangbei, zhuangbei_id::lucky_charm), 0);
}

}  // namespace
}  // namespace qingya
