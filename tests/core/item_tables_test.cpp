/*
 * Checks the item tables as data, without starting a game: positions match ids, references point
 * at existing records, stacking is limited to items without numbers of their own, and wine ranks
 * and herb areas fit how they are used. The later tests index tables directly by id, which holds
 * only because the first test ties each record's id to its position.
 */
#include <gmock/gmock.h>

#include "combat/skill.hpp"
#include "core/ids/items.hpp"
#include "core/item.hpp"
#include "core/textasset_datas.hpp"
#include "platform/numbers.hpp"
#include "world/area_scan_map.hpp"

namespace qingya {
namespace {

const std::vector<ref<item>>& table_of(item_type type) {
    return textasset_datas::records<ref<item>>(item::table_name(type));
}

// Maps an area's target_id to the ids of the herbs that grow there.
const ordered_map<int, std::vector<int>>& herb_places() {
    return textasset_datas::whole<ordered_map<int, std::vector<int>>>("lingbao_place");
}

// Both ends of the range count, so a herb with the range 2 to 4 grows at 2, 3 and 4.
bool grows_at_rank(int herb_id, int rank) {
    const doubles range = table_of(item_type::lingbao).at(herb_id)->rank_range;
    return range.x <= rank && rank <= range.y;
}

void expect_sound_references(const item& record) {
    for (const material& part : record.materials) EXPECT_LT(part.id, count_of(table_of(part.type)));
    const int skill_count = count_of(textasset_datas::records<ref<skill>>("skill"));
    const std::string granted = "add_skill";
    for (const auto& [key, value] : record.datas) {
        if (!key.starts_with(granted)) continue;
        // A granted skill is written in two ways: under the bare key add_skill the value is the
        // skill id, while in a key such as add_skill114 the id is the suffix, 114.
        EXPECT_LT(key == granted ? static_cast<int>(value) : text::parse_int(key.substr(granted.size())), skill_count);
    }
}

TEST(item_tables, records_stand_at_their_ids_and_refer_to_what_exists) {
    for (int number = 0; number <= static_cast<int>(item_type::fulu); ++number) {
        const auto type = static_cast<item_type>(number);
        int position = 0;
        for (const ref<item>& record : table_of(type)) {
            SCOPED_TRACE(text::format("{0} {1}", item::table_name(type), position));
            // Advances the position for the next record, so the trace above has to be made first.
            EXPECT_TRUE(record->is(type, position++));
            EXPECT_NE(record->name, "");
            expect_sound_references(*record);
        }
    }
}

TEST(item_tables, items_that_carry_numbers_of_their_own_do_not_stack) {
    for (const item_type type : {item_type::fulu, item_type::book, item_type::weapon, item_type::fabao}) {
        for (const ref<item>& record : table_of(type)) EXPECT_FALSE(record->can_add) << record->name;
    }
    for (const ref<item>& record : table_of(item_type::wupin)) {
        // Goods may stack as long as they carry no data; stacking and data together are the fault.
        EXPECT_FALSE(record->can_add && !record->datas.empty()) << record->name;
    }
    for (const int id : {lingbao_id::corpse_source, lingbao_id::furnace_cinder}) {
        EXPECT_FALSE(table_of(item_type::lingbao).at(id)->can_add) << id;
    }
}

// The wine house charges the table price at any rank, and the bag quadruples it for each rank above the table's.
TEST(item_tables, no_wine_is_sold_above_its_table_rank) {
    // Walks a contiguous run of ids: up to house_wine the best rank on sale is green, and beyond
    // it orange.
    for (int id = food_id::light_wine; id <= food_id::taochan_wine; ++id) {
        const item_rank best_on_sale = id <= food_id::house_wine ? item_rank::green : item_rank::orange;
        EXPECT_GE(table_of(item_type::food).at(id)->rank, best_on_sale) << id;
    }
}

TEST(item_tables, every_exploration_area_grows_a_herb_of_each_rank_it_yields) {
    for (const area_scan_map& area : textasset_datas::records<area_scan_map>("area_scan_map")) {
        for (int rank = to_int(area.lingbao_range.x); rank <= area.lingbao_range.y; ++rank) {
            // One herb per rank is enough. An area without an entry makes at throw, which fails
            // the test as well.
            EXPECT_TRUE(any_of(herb_places().at(area.target_id), [&](int id) { return grows_at_rank(id, rank); }))
                << area.name << " at rank " << rank;
        }
        for (const int id : area.food_mate_pool) EXPECT_LT(id, count_of(table_of(item_type::food_mate))) << area.name;
    }
}

}  // namespace
}  // namespace qingya
