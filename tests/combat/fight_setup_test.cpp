/*
 * Checks who stands on each side of a fight, and in what shape, without fighting it. Tests arrange
 * the world first (place, beast, tasks, partners), then call set_up, which lets fight_tool fill
 * the game's fight data and hands it back: pl is the player's side, el the enemy's. Fights read
 * that world, so a place has to be entered before a beast or a bystander is put there. One test
 * walks through all recorded fights, while the others look at single rules for copies, helpers,
 * sides and strength.
 */
#include "combat/fight_data.hpp"
#include "combat/fight_tool.hpp"
#include "combat/skill_system.hpp"
#include "core/bag.hpp"
#include "core/buff.hpp"
#include "core/character.hpp"
#include "core/character_tool.hpp"
#include "core/data_keys.hpp"
#include "core/ids/beast.hpp"
#include "core/ids/combo.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/method.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/place.hpp"
#include "core/ids/talent.hpp"
#include "core/ids/task.hpp"
#include "core/life_skill.hpp"
#include "core/power_rank.hpp"
#include "core/scene_state.hpp"
#include "core/textasset_datas.hpp"
#include "support/game_test.hpp"
#include "world/area_scan_map.hpp"
#include "world/data_manager.hpp"
#include "world/map_tool.hpp"
#include "world/place_entity.hpp"
#include "world/yabiao_class.hpp"

namespace qingya {
namespace {

struct fight_setup_test : game_test {
    // Returns a reference to the game's own data, not a copy. Read it, or copy the characters out,
    // before the next call.
    static fight_data& set_up(int id) {
        fight_tool::creat_enemy(id);
        return *game().f_data;
    }

    static void go_to(int place) {
        map_tool::unlock_map(place);
        game().set_place(place, false);
        game().now_area_scan_map = area_scan_map::get_list_by_id(place);
    }

    static ref<character> bystander(team_type sect) {
        const auto person = fight_tool::creat_a_enemy("路人", element::wood, 50, {}, race::man);
        person->id = game().get_a_npc_index();
        person->team = sect;
        // Takes the place where the player is now, so go_to comes first where the place matters.
        // The list of npcs shares the returned person, and later changes to it are seen there too.
        person->place = game().now_place;
        game().npcs.push_back(person);
        return person;
    }

    // Building a combatant looks up every skill, method and piece of gear that the character names.
    static void expect_ready(int id) {
        const fight_data& battle = set_up(id);
        EXPECT_EQ(battle.pl.at(0), game().player) << "fight " << id;
        EXPECT_FALSE(battle.el.empty()) << "fight " << id;
        for (const auto& side : {battle.pl, battle.el})
            for (const auto& fighter : side) {
                // The result is not needed; the call makes the combatant be built, which is what
                // is tested here, before hp is read.
                fighter->get_fc();
                EXPECT_GT(fighter->hp, 0) << fighter->name << " in fight " << id;
            }
    }
};

TEST_F(fight_setup_test, every_fight_can_be_set_up) {
    go_to(place_id::lost_forest);
    game().now_stay_place()->set_beast(beast_id::giant_tree);
    // From here on, the things that single fights look for: an escort, a home, a hunting sect,
    // someone to interact with, a companion and the people of the sword story. The ids of the last
    // group are taken as one unbroken range.
    game().now_biaoju_task = make_ref<yabiao_class>();
    game().set_temp_value("home_base_place", place_id::lost_forest);
    game().set_temp_value(story_key::hunting_sect, static_cast<int>(team_type::jianyi));
    scene().jiaohu_target = bystander(team_type::jianyi);
    bystander(team_type::none)->id = npc_id::sprite_companion;
    for (int id = npc_id::sword_senior_brother; id <= npc_id::sword_demon; ++id) character_tool::creat_npc(id);

    for (const fight_data& record : textasset_datas::records<fight_data>("fight_data"))
        for (const int id : record.index) expect_ready(id);
    // The pass above met the giant tree alone; the hunt depends on the beast of the place, so the
    // other two get their turn.
    for (const int beast : {beast_id::scaled_beast, beast_id::boar_king}) {
        game().now_stay_place()->set_beast(beast);
        expect_ready(event_id::beast_hunt);
    }
    for (const int bounty : {100, 1000, 5000, 10000, 50000}) {
        // One above each round number, such as 1001, to land just past a possible limit.
        game().player->reward = bounty + 1;
        expect_ready(event_id::arrest);
    }
    for (const int place : area_scan_map::get_maoxian_list()) {
        go_to(place);
        // Repeated so that enemies picked by chance get several tries.
        for (int draw = 0; draw < 10; ++draw)
            for (const int id : {event_id::exploration_elite_fight, event_id::exploration_boss}) expect_ready(id);
    }
}

TEST_F(fight_setup_test, a_made_combatant_stands_at_the_lowest_realm_that_holds_its_power) {
    // The upper limit belongs to the realm: 200 is still in the first and 201 is in the second. A
    // power below zero also falls into the first.
    for (const auto& [power, realm] : {std::pair{-10.f, 1}, {200.f, 1}, {201.f, 2}, {25000.f, 5}, {400000.f, 7}}) {
        const auto made = fight_tool::creat_a_enemy("妖物", element::water, power, {}, race::sprite);
        EXPECT_EQ(made->max_rank(), realm);
        EXPECT_EQ(made->water, power);
    }
    const auto phoenix = set_up(event_id::phoenix_guard).el.at(0);
    EXPECT_EQ(phoenix->get_power(), 400000);
    EXPECT_EQ(phoenix->zhuangbei->id, zhuangbei_id::phoenix_robe);
}

TEST_F(fight_setup_test, the_avatar_takes_an_element_that_the_player_restrains) {
    game().player->talents = {talent_id::water_root};
    // Leaves the talent as the one thing that decides the player's element. Water restrains fire,
    // so the avatar has its power, here -10, in fire.
    game().player->combos = {};
    EXPECT_EQ(set_up(event_id::avatar_trial).el.at(0)->fire, -10);
}

TEST_F(fight_setup_test, the_heart_demon_is_a_stronger_copy_with_belongings_of_its_own) {
    const auto player = game().player;
    player->fire = 100;
    skill_system::add_skill_system(player, method_id::basic_qi);
    player->this_bag->add_item(item_type::weapon, weapon_id::iron_sword);
    player->this_bag->get_item(item_type::weapon, weapon_id::iron_sword)->equip(player);
    game().xinmo_time = 2;
    const auto demon = set_up(event_id::heart_demon).el.at(0);
    // With xinmo_time at 2 the player's 100 becomes 120.
    EXPECT_FLOAT_EQ(demon->fire, 120);
    EXPECT_FALSE(demon->is_player());
    // These compare identity, not content. The copy has to wear the sword from its own bag, and
    // its ranks and skill systems must name it as master, or changes to the demon could reach the
    // player.
    EXPECT_EQ(demon->weapon, demon->this_bag->get_item(item_type::weapon, weapon_id::iron_sword));
    EXPECT_NE(demon->weapon, player->weapon);
    EXPECT_EQ(demon->find_max_power_rank()->master, demon);
    EXPECT_EQ(demon->skill_system_library.at(0)->master, demon);
}

TEST_F(fight_setup_test, helpers_come_only_where_the_fight_allows_partners) {
    game().partners = {bystander(team_type::none)};
    game().player->combos = {combo_id::street_boss};
    // The player, one partner and four more. After the change of power rank just two are left, so
    // the four are gone while the partner stays.
    EXPECT_EQ(count_of(set_up(event_id::giant_snake).pl), 6);
    EXPECT_EQ(count_of(set_up(event_id::heart_demon).pl), 1);
    game().player->change_power_rank(pr_type::none, 2);
    EXPECT_EQ(count_of(set_up(event_id::giant_snake).pl), 2);
}

TEST_F(fight_setup_test, the_smiths_toad_helps_until_the_wood_heart_is_found) {
    go_to(place_id::lost_forest);
    game().now_stay_place()->set_beast(beast_id::giant_tree);
    game().tam->add_task(task_id::smith_commission);
    EXPECT_EQ(set_up(event_id::beast_hunt).pl.back()->name, "锻火蟾蜍");
    game().player->this_bag->add_item(item_type::lingbao, lingbao_id::ancient_wood_heart, 1, item_rank::green);
    // The task is still there, but carrying the wood heart is enough to keep the toad away; the
    // player stands alone.
    EXPECT_EQ(count_of(set_up(event_id::beast_hunt).pl), 1);
}

TEST_F(fight_setup_test, an_attacked_partner_changes_sides_and_is_joined_by_the_sect) {
    go_to(place_id::wasteland);
    // Removes everyone else, so that the exact lists below can hold.
    game().npcs.clear();
    const auto victim = scene().jiaohu_target = bystander(team_type::jianyi);
    const auto fellow = bystander(team_type::jianyi);
    // Stands in the same place but belongs to another sect, and must stay out of the fight.
    bystander(team_type::yaocang);
    // A partner would otherwise stand with the player; the victim must appear among the enemies
    // and no longer in pl.
    character_tool::become_partner(victim);
    const fight_data& battle = set_up(event_id::attack);
    EXPECT_EQ(battle.el, (std::vector{victim, fellow}));
    EXPECT_EQ(battle.pl, std::vector{game().player});
}

TEST_F(fight_setup_test, fight_points_rise_with_gear_and_are_scaled_by_realm) {
    const auto fighter = fight_tool::creat_a_enemy("妖物", element::water, 1000, {}, race::sprite);
    // A bare item that is given nothing but a rank, so no particular piece of gear has a say in
    // the 48.
    fighter->zhuangbei = make_ref<item>();
    fighter->zhuangbei->rank = item_rank::green;
    EXPECT_FLOAT_EQ(fight_tool::character_fight_point_calculator(fighter), 48);
}

}  // namespace
}  // namespace qingya
