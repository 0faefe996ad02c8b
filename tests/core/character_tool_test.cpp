/*
 * Exercises the making and moving of characters: between the partner, spouse and hidden states,
 * through naming and rebirth, and into a newly started world. The tests act on the shared state
 * behind game() and player, so within a test each step starts from what the last one left. Story
 * characters are added by id and then looked up again by that id, while generated ones are
 * identified by their position in the population. The population test therefore depends on the
 * order in which the world fills its list.
 */
#include <set>

#include "combat/skill_system.hpp"
#include "core/bag.hpp"
#include "core/ids/items.hpp"
#include "core/ids/nature.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/place.hpp"
#include "core/ids/skill.hpp"
#include "core/item.hpp"
#include "core/power_rank.hpp"
#include "support/game_test.hpp"
#include "support/people.hpp"

namespace qingya {
namespace {

using ::testing::ElementsAre;
using namespace character_tool;
using character_tool_test = game_test;

TEST_F(character_tool_test, characters_move_between_the_lists) {
    const auto c = add_plain_npc();
    // The id is put in beforehand so that the later emptiness check proves a removal, not merely a
    // list that was empty from the start.
    game().zhiyuan = {c->id};
    become_spouse(c);
    become_partner(c);
    EXPECT_THAT(game().partners, ElementsAre(c));
    EXPECT_FALSE(contains(game().npcs, c));
    EXPECT_TRUE(game().zhiyuan.empty());
    EXPECT_EQ(player->spouse, c->id);

    hide_npc(c->id);
    EXPECT_FALSE(find_character_by_id(c->id));
    unhide_npc(c->id, place_id::harbour);
    EXPECT_THAT(find_npc_by_place(place_id::harbour), ElementsAre(c));

    // Three newcomers become partners before c marries again, and this time the marriage must
    // leave c outside the partners.
    for (int i = 0; i < 3; ++i) become_partner(add_plain_npc());
    become_spouse(c);
    EXPECT_FALSE(c->is_partner());
}

TEST_F(character_tool_test, names_never_repeat_in_a_slot_and_natures_never_clash) {
    std::set<std::string> names;
    // The set drops duplicates, so four batches of 250 reach 1000 only if no name repeats within a
    // batch or between batches.
    for (int batch = 0; batch < 4; ++batch) {
        for (const auto& name : get_random_name(250, gender::male)) names.insert(name);
    }
    EXPECT_EQ(names.size(), 1000u);

    // The natures are drawn at random, so a single draw would prove little; each of the 300 must
    // be non-empty and free of the opposing pairs.
    for (int i = 0; i < 300; ++i) {
        const auto natures = random_nature();
        ASSERT_FALSE(natures.empty());
        EXPECT_FALSE(contains(natures, nature_id::warm) &&
                     (contains(natures, nature_id::cold) || contains(natures, nature_id::aloof)));
        EXPECT_FALSE(contains(natures, nature_id::generous) && contains(natures, nature_id::stingy));
    }
}

TEST_F(character_tool_test, a_reborn_character_is_somebody_new_with_years_to_live) {
    const auto old = add_plain_npc();
    // Five years are left to the old character. The old life must still read 65 afterwards, which
    // shows that rebirth builds a separate character and does not rewrite the one passed in.
    old->age = 60;
    old->life = 65;
    const auto reborn = rebirth_random_npc(old);
    EXPECT_NE(reborn->name, old->name);
    EXPECT_GE(reborn->life, 73);
    EXPECT_EQ(old->life, 65);
    // A story character is refused, and the refusal is an empty result, so callers have to test
    // what they get back.
    EXPECT_FALSE(rebirth_random_npc(add_story_npc(npc_id::master_smith)));
}

TEST_F(character_tool_test, every_story_character_enters_the_world_whole) {
    // Stands before the loop so that the entry is already in the library when the sprite companion
    // is added.
    game().yishu_library = {{1, "看起来好像很会吃人的", "silk_spider_sprite", "", ""}};
    for (int id = 1; id <= npc_id::teahouse_owner; ++id) {
        SCOPED_TRACE(id);
        const auto c = add_story_npc(id);
        ASSERT_TRUE(c);
        EXPECT_NE(c->name, "");
        EXPECT_GT(c->hp, 0);
        EXPECT_EQ(c->hp, c->max_hp);
        EXPECT_TRUE(c->chest);
        EXPECT_GT(c->get_power(), 0);
        // The bound is strict: a story character who enters exactly at the limit of their highest
        // realm fails.
        EXPECT_LT(c->get_power(), power_rank_tool::get_base_rank_limit(c->max_rank()));
    }
    EXPECT_EQ(game().npcs.size(), 16u);

    const auto demon = find_character_by_id(npc_id::sword_demon);
    EXPECT_TRUE(demon->wields(weapon_id::demon_sword));
    EXPECT_GE(demon->this_bag->get_all_item(item_type::weapon, weapon_id::heart_sword).size(), 5u);
    const auto sprite = find_character_by_id(npc_id::sprite_companion);
    EXPECT_THAT(sprite->this_nature, ElementsAre(nature_id::irritable, nature_id::cruel));
    EXPECT_NE(sprite->gender, player->gender);
    EXPECT_EQ(sprite->find_now_skill_system()->skill_slots.at(1).skill_id, skill_ids::tough_silk);
    const auto talisman =
        find_character_by_id(npc_id::talisman_elder_disciple)->this_bag->get_item(item_type::fulu, fulu_id::mountain);
    // Compared with the table's own value, so the table may be retuned while the fourfold strength
    // is still enforced.
    EXPECT_EQ(talisman->get_data("add_skill114"),
              4 * item::get_item_by_id(item_type::fulu, fulu_id::mountain)->get_data("add_skill114"));
}

TEST_F(character_tool_test, worlds_of_every_size_are_peopled_by_rank_and_nothing_is_dropped) {
    using size = world_setting::man_num;
    // Each list holds the realms of one group, a group being one gender of one home. Its length is
    // the group's size, so small gives 6 * 2 = 12 people, mid 30 and big 60.
    const std::pair<size, std::vector<int>> worlds[] = {
        {size::small, {4, 3}}, {size::mid, {4, 3, 3, 2, 2}}, {size::big, {4, 4, 3, 3, 3, 3, 2, 2, 2, 2}}};
    const std::pair<team_type, int> homes[] = {{team_type::none, place_id::capital},
                                               {team_type::jianyi, place_id::sword_sect},
                                               {team_type::yaocang, place_id::talisman_sect}};
    for (const auto& [population, realms] : worlds) {
        start_game(population);
        // Story characters share the list, and counting them would shift every index used below.
        const auto people = filter(game().npcs, [](const ref<character>& c) { return c->is_generated(); });
        const int each = count_of(realms);
        ASSERT_EQ(count_of(people), 6 * each);
        for (int i = 0; i < count_of(people); ++i) {
            const auto& c = people[i];
            // Two groups, men then women, share a home. In a small world each is 2, so person 5
            // has home 5 / 4 = 1, the sword sect, gender 5 / 2 % 2 = 0, male, and realm realms[5 %
            // 2] = 3.
            const auto [sect, home] = homes[i / (2 * each)];
            EXPECT_EQ(c->id, character::first_generated_id + i);
            EXPECT_EQ(c->gender, i / each % 2 == 0 ? gender::male : gender::female);
            EXPECT_EQ(c->team, sect);
            EXPECT_EQ(c->place, home);
            // People without a sect stay at realm 1 whatever the list says.
            EXPECT_EQ(c->max_rank(), sect == team_type::none ? 1 : realms[i % each]);
            EXPECT_GE(c->get_power(), 0);
            EXPECT_GT(c->hp, 0);
            EXPECT_EQ(c->weapon != nullptr, sect != team_type::none);
            EXPECT_EQ(c->this_bag->get_range_by_type(item_type::fulu).size(), sect == team_type::yaocang ? 1u : 0u);
        }
    }
}

}  // namespace
}  // namespace qingya
