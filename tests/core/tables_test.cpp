/*
 * Reads the game's data tables record by record and checks that the ids in them lead to existing
 * records elsewhere. Each test hands a table name and a small function to check_table, and that
 * function passes the ids it finds to the checkers declared at the top or to the expect_ helpers.
 * Items, events, rewards and characters have helpers of their own because several tables contain
 * them. Beyond references, some tests compare the lengths of lists that are read side by side,
 * since a short one would fail only during play.
 */
#include <set>

#include "activities/danfang.hpp"
#include "combat/fight_buff.hpp"
#include "combat/fight_data.hpp"
#include "combat/fight_place.hpp"
#include "combat/skill.hpp"
#include "combat/skill_system.hpp"
#include "core/achievement.hpp"
#include "core/bag.hpp"
#include "core/base_tool.hpp"
#include "core/buff.hpp"
#include "core/combo.hpp"
#include "core/job_tal.hpp"
#include "core/life_skill.hpp"
#include "core/nature.hpp"
#include "core/power_rank.hpp"
#include "core/rich_text.hpp"
#include "core/talent.hpp"
#include "core/wudao_class.hpp"
#include "events/talk_data.hpp"
#include "support/game_test.hpp"
#include "support/table_checks.hpp"
#include "world/area_scan_map.hpp"
#include "world/game_event.hpp"
#include "world/home_build.hpp"
#include "world/hugebeast.hpp"
#include "world/map_area_info.hpp"
#include "world/map_info.hpp"
#include "world/task.hpp"

namespace qingya {
namespace {

using namespace table_checks;
using textasset_datas::records;
using tables_test = rules_test;

// Counted from the last enumerator, so a type added after fulu would escape the item checks.
constexpr int item_type_count = static_cast<int>(item_type::fulu) + 1;

// Each checker is tied to one table and to the type its records are read as. It accepts a single
// id as well as a whole collection, which is why talents or herb lists can be passed in one call.
const reference_to<achievement> expect_achievement{"achievement"};
const reference_to<map_area_info> expect_area{"map_area_info"};
const reference_to<home_build> expect_building{"home_build"};
const reference_to<combo> expect_combo{"combo"};
const reference_to<ref<item>> expect_herb{"lingbao"};
const reference_to<ref<item>> expect_ingredient{"food_mate"};
const reference_to<wudao_class> expect_insight{"wudao_class"};
const reference_to<job_tal> expect_job_talent{"job_tal"};
const reference_to<ref<skill_system>> expect_method{"skill_system"};
const reference_to<nature> expect_nature{"nature"};
const reference_to<map_info> expect_place{"map_info"};
const reference_to<ref<skill>> expect_skill{"skill"};
const reference_to<ref<buff>> expect_status{"buff"};
const reference_to<talent> expect_talent{"talent"};
const reference_to<talk_data> expect_talk{"talk_data"};
const reference_to<ref<task>> expect_task{"task"};

// Every item type has its own table and the type is known only at the time of the call, so the
// checker is built here and not kept as a constant.
void expect_item(item_type type, int id) { reference_to<ref<item>>{item::table_name(type)}(id); }

void expect_items(const std::vector<material>& materials) {
    for (const material& m : materials) expect_item(m.type, m.id);
}

void expect_events(const std::vector<int>& ids) {
    for (const int id : ids) EXPECT_TRUE(game_event::exists(id)) << "no event " << id;
}

void expect_rewards(const std::vector<event_reward>& rewards) {
    for (const event_reward& reward : rewards) {
        // For any type other than power, value1 must be a whole number, even where the switch
        // below has nothing to look up. Power is left out because it may hold a fraction such as
        // 0.5.
        const int id = reward.type == event_reward_type::power ? 0 : text::parse_int(reward.value1);
        switch (reward.type) {
            case event_reward_type::achievement: expect_achievement(id); break;
            case event_reward_type::skill_system: expect_method(id); break;
            case event_reward_type::skill: expect_skill(id); break;
            case event_reward_type::buff: expect_status(id); break;
            case event_reward_type::task: expect_task(id); break;
            case event_reward_type::talk: expect_talk(id); break;
            // Only the reading matters here and for reward below; the numbers point to no table,
            // so the results are dropped.
            case event_reward_type::power: text::parse_float(reward.value1); break;
            case event_reward_type::reward: text::parse_int(reward.value2); break;
            case event_reward_type::item:
                // For items value1 holds the type and the id sits inside value2: "3" with "9=-2=0"
                // means record 9 of item type 3.
                expect_item(static_cast<item_type>(id), item_reward_fields::parse(reward.value2).id);
                break;
            default: break;
        }
    }
    // The text is thrown away. Building it shows that the list of rewards can be put into words.
    base_tool::get_reward_string(rewards);
}

// Used for story characters and for the fighters in battles, so a rule added here applies to both
// tables.
void expect_sound_character(const character& c) {
    expect_place(c.place);
    expect_talent(c.talents);
    expect_combo(c.combos);
    expect_nature(c.this_nature);
    expect_job_talent(c.job_tals);
    expect_skill(c.skill_library);
    expect_skill(c.extra_skill);
    expect_items(c.special_gift);
    for (const auto& [insight, level] : c.wudao) expect_insight(insight);
    for (const ref<item>& carried : c.this_bag->items) expect_item(carried->type, carried->id);
    // The num of a special gift is not an amount but the id of an event, so it is checked apart
    // from the item itself.
    for (const material& gift : c.special_gift) expect_events({gift.num});
    for (const ac_event& action : c.jiaohu_pool) expect_events({action.event_id});
    // The key of this map is the event and the value the affinity that belongs to it, so only the
    // key is looked up.
    for (const auto& [event, affinity] : c.heart_value_event) expect_events({event});
}

TEST_F(tables_test, items) {
    for (int number = 0; number < item_type_count; ++number) {
        const auto type = static_cast<item_type>(number);
        int named = 0;
        check_table<ref<item>>(item::table_name(type), [&](const item& i) {
            // Ids must count up from 0 in the order of the table, because the position is what
            // identifies a record. The counter restarts for every item type.
            EXPECT_EQ(i.id, named++) << "a nameless record before this one ends the list";
            EXPECT_EQ(i.type, type);
            expect_items(i.materials);
            for (const auto& [key, value] : i.datas) {
                if (!key.starts_with("add_skill")) continue;
                // A talisman names its skills in the keys, other items in the values.
                const std::string in_key = text::replace_all(key, "add_skill", "");
                // For a talisman, "add_skill12" would mean skill 12. For other items the number
                // after the key's name is ignored and the value, stored as a number, is the skill.
                expect_skill(type == item_type::fulu ? text::parse_int(in_key) : static_cast<int>(value));
            }
        });
    }
}

TEST_F(tables_test, herbs_grow_in_places_and_make_pills) {
    for (const auto& [place, herbs] : item::get_lingbao_place()) {
        SCOPED_TRACE(text::format("lingbao_place.json, place {0}", place));
        expect_place(place);
        expect_herb(herbs);
    }
    // Recipes carry no pill id. The first belongs to pill 0, the second to pill 1 and so on, so
    // inserting a recipe in the middle shifts all that follow.
    int pill = 0;
    check_table<danfang>("danfang", [&](const danfang& recipe) {
        expect_item(item_type::danyao, pill++);
        for (const auto& [herb, count] : recipe.materials) expect_herb(herb);
    });
}

TEST_F(tables_test, traits) {
    check_table<talent>("talent", [](const talent& t) {
        // -1 marks a talent that depends on no achievement.
        if (t.by_achievement != -1) expect_achievement(t.by_achievement);
    });
    check_table<combo>("combo", [](const combo& c) { expect_talent(c.need_talent); });
    // There is one description per level but one threshold per step between levels, so three
    // levels need two thresholds.
    check_table<life_skill_data>("life_skill",
                                 [](const life_skill_data& s) { EXPECT_EQ(s.info.size(), s.level_up_exp.size() + 1); });
    // Values and rank limits are read by the same level, so the lists must be equally long.
    check_table<wudao_class>("wudao_class",
                             [](const wudao_class& w) { EXPECT_EQ(w.values.size(), w.limit_rank.size()); });
    check_table<achievement>("achievement");
    check_table<ref<buff>>("buff");
    check_table<nature>("nature");
    check_table<job_tal>("job_tal");
}

TEST_F(tables_test, story_characters) { check_table<ref<character>>("npc", expect_sound_character); }

TEST_F(tables_test, skills_and_methods) {
    check_table<ref<skill>>("skill");
    check_table<ref<skill_system>>("skill_system", [](const skill_system& method) {
        // A negative x means the method has no such skill. The id shares a vector with other
        // numbers, hence the cast.
        if (method.shentong.x >= 0) expect_skill(static_cast<int>(method.shentong.x));
        for (const auto& [taught, level] : method.lock_skill) expect_skill(taught);
        // The slot is an index from 0, so it has to stay below the number of slots, not just reach
        // it.
        for (const auto& [slot, level] : method.lock_skill_slot) EXPECT_LT(slot, count_of(method.skill_slots));
        // The texts are found by the method's id as a position, so that table must be at least as
        // long and hold some text for each method.
        EXPECT_FALSE(records<std::vector<std::string>>("skill_system_update_text").at(method.id).empty());
    });
}

TEST_F(tables_test, battles) {
    check_table<fight_buff>("fight_buff");
    check_table<fight_place>("fight_place");
    // The set lives outside the callback to span the whole table: an event id may belong to one
    // fight only, and insert reports false for the second.
    std::set<int> served;
    check_table<fight_data>("fight_data", [&](const fight_data& fight) {
        expect_events(fight.index);
        for (const int id : fight.index) EXPECT_TRUE(served.insert(id).second) << "fight " << id << " is served twice";
        for (const auto& side : {fight.pl, fight.el}) {
            for (const ref<character>& fighter : side) expect_sound_character(*fighter);
        }
    });
}

TEST_F(tables_test, geography) {
    check_table<map_area_info>("map_area_info");
    check_table<map_info>("map_info", [](const map_info& place) {
        // A place may belong to no area, and then there is nothing to look up.
        if (place.area != area_id::none) expect_area(place.area);
    });
    check_table<ref<hugebeast>>("hugebeast", [](const hugebeast& beast) {
        expect_items(beast.pool);
        expect_items(beast.must_pool);
        expect_events(beast.event_pool);
    });
    check_table<area_scan_map>("area_scan_map", [](const area_scan_map& area) {
        expect_place(area.target_id);
        expect_ingredient(area.food_mate_pool);
        expect_events(area.random_event_pool);
        // Every depth of an area needs its own enemy strength. Extra entries are allowed, missing
        // ones are not.
        EXPECT_GE(count_of(area.base_enemy_power), area.max_depth);
    });
    check_table<home_build>("home_build", [](const home_build& building) {
        expect_building(building.limit_id);
        expect_items(building.materials);
    });
}

TEST_F(tables_test, stories_and_quests) {
    check_table<game_event>("event", [](const game_event& event) {
        expect_rewards(event.reward);
        for (const auto& [caption, command] : event.select) {
            // Only commands from 0 upwards are event ids; negative ones have another meaning and
            // lead to no record.
            if (command >= 0) expect_events({command});
        }
    });
    check_table<ref<task>>("task", [](const task& quest) {
        if (quest.place != task::anywhere) expect_place(quest.place);
        expect_rewards(quest.rewards);
    });
    check_table<talk_data>("talk_data", [](const talk_data& talk) {
        for (const double_string& line : talk.data) {
            // A line's first string may be an id or plain text. Text that is no number falls back
            // to the player's id, and the check below then skips it along with the player, so only
            // real ids of other people are looked up.
            const int speaker = text::try_parse_int(line.s1).value_or(character::player_id);
            if (speaker > character::player_id) reference_to<ref<character>>{"npc"}(speaker);
        }
    });
}

TEST_F(tables_test, glossary_and_highlights) {
    const auto expect_colour = [](const std::string& hex) {
        // The pattern has to match the whole string, so a leading "#" or a three-digit short form
        // fails.
        EXPECT_THAT(hex, testing::MatchesRegex("[0-9a-fA-F]{6}"));
    };
    check_table<key_string_class>("key_string", [&](const key_string_class& term) { expect_colour(term.color); });
    // This table is a single map from word to colour and not a list of records, so it is read
    // whole and check_table is not used.
    for (const auto& [word, hex] : textasset_datas::whole<ordered_map<std::string, std::string>>("high_light")) {
        SCOPED_TRACE("high_light.json, " + word);
        expect_colour(hex);
    }
}

}  // namespace
}  // namespace qingya
