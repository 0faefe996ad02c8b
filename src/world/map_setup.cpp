// What the map holds when a game begins, and what each place offers when it is unlocked.

#include <map>

#include "core/data_keys.hpp"
#include "core/ids/beast.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/method.hpp"
#include "core/ids/place.hpp"
#include "world/data_manager.hpp"
#include "world/map_info.hpp"
#include "world/map_tool.hpp"
#include "world/place_entity.hpp"

namespace qingya::map_tool {
namespace {

// Lets the rows below say `once` where a bare true would tell nothing.
constexpr bool once = true;

// One action that a place offers from the moment its record is created. Rows may stop early: the
// defaults make an action free, repeatable and without a time limit.
struct opening_action {
    int place;
    const char* caption;
    int event;
    int cost = 0;
    bool is_once = false;
    int months = -1;  // until it lapses
};

// start_pe scans the whole table for each new place, so a place may have several rows and they are
// added in this order. The first row costs 10, works once and lapses after 12 months.
constexpr opening_action opening_actions[] = {
    {place_id::capital, "在街上闲逛", event_id::capital_stroll, 10, once, 12},
    {place_id::capital, "拜访神匠", event_id::smith_visit, 10},
    {place_id::shanhai_office, "初入山海司", event_id::hunting_office_visit, 10, once},
    {place_id::yunjie_city, "威胜镖局", event_id::join_escort_agency, 10, once},
    {place_id::hanming_city, "采石场", event_id::workplace},
    {place_id::xuanzhou_city, "玄宝阁", event_id::appraiser},
    {place_id::ningzhou_city, "文渊斋", event_id::book_shop},
    {place_id::toad_ravine, "蟾妖", event_id::toad_demon, 60, once},
    {place_id::harbour, "出海", event_id::harbour},
    {place_id::qingxiang_city, "加入丹尘坊", event_id::join_alchemy_guild},
    {place_id::qingxiang_city, "修复丹炉", event_id::furnace_repair},
    {place_id::qingxiang_city, "炼铁厂", event_id::workplace},
    {place_id::hongzhou_city, "卖艺", event_id::street_performance, 60},
    {place_id::lingan_city, "伐木场", event_id::workplace},
    {place_id::winery, "酒庄柜台", event_id::winery_counter},
    {place_id::winery, "酒客交谈", event_id::winery_gossip, 10},
    {place_id::fangzhang_island, "寻找冰心叶", event_id::ice_leaf_search, 20, once, 3},
    {place_id::cold_cave, "收割冰心叶", event_id::ice_leaf_harvest},
};

// Copied into the new place's `enter_triger`, which move_to_place checks on arrival. Places not
// listed start with an empty list.
const std::map<int, std::vector<int>> first_entry_events = {
    {place_id::capital, {event_id::capital_arrival}},
    {place_id::shanhai_office, {event_id::lin_ziye_met}},
    {place_id::sword_villa, {event_id::villa_arrival}},
    {place_id::windy_valley, {event_id::giant_snake}},
    {place_id::harbour, {event_id::harbour_arrival}},
    {place_id::hongzhou_city, {event_id::tianluan_arrival, event_id::tianluan_streets}},
};

// A story that needs a place still locked leaves a flag, which the place takes up when it opens.
bool take_flag(const std::string& flag) {
    // The flag is used up here, so a story's request is honoured once.
    if (!contains(game().temp_value, flag)) return false;
    game().remove_temp_value(flag);
    return true;
}

void open_lost_forest(place_entity& forest) {
    if (take_flag(story_key::giant_tree_awaited)) {
        // The beast has to be set before the next line can reach it through `forest.beast`.
        // Clearing `can_update` keeps the tree from leaving while the story waits for it.
        forest.set_beast(beast_id::giant_tree);
        forest.beast->can_update = false;
    }
    game().add_random_event(event_id::dead_herb_gatherer, static_cast<int>(map_type::yuezhou));
}

void open_wasteland(place_entity& wasteland) {
    if (take_flag(story_key::wasteland_cave_awaited)) wasteland.enter_triger.push_back(event_id::wasteland_cave);
}

// Changes another place, not the winery: the rumour starts in Hongzhou, whose record must already
// exist. map_start creates it at the beginning of the game.
void open_winery(place_entity&) {
    game().place_entitys.at(place_id::hongzhou_city)->enter_triger.push_back(event_id::winery_rumour);
    game().update_wine_store();
}

// Extra work for single places, run by start_pe once the record has its actions and entry events.
// For other places the lookup gives a null pointer and nothing runs.
const std::map<int, void (*)(place_entity&)> special_openings = {
    {place_id::lost_forest, open_lost_forest},
    {place_id::wasteland, open_wasteland},
    {place_id::winery, open_winery},
};

// The position of each list is the number of its map_type, which unlock_map and get_place_zhou
// rely on. The empty last list must stay, or unlocking a place in that region would index past the
// end.
std::vector<std::vector<int>> places_open_at_start() {
    using namespace place_id;
    return {
        {capital, shanhai_office},
        {hanming_city, lanzhou_wilds, sword_sect, sword_villa},
        {yunjie_city},
        {qianzhou_city, harbour},
        {xuanzhou_city, xuanzhou_wilds},
        {hongzhou_city},
        {lingan_city},
        {qingxiang_city},
        {ningzhou_city},
        {},
    };
}

// Each shop entry is a pair of floats: the item type first, then the id.
void stock_general_shop(item_type type, std::initializer_list<int> ids) {
    for (const int id : ids) game().linglangpu.push_back({static_cast<float>(type), static_cast<float>(id)});
}

void stock_city_shops() {
    data_manager& data = game();
    data.lingjuan_skill_system[method_id::basic_qi] = 50;
    data.lingjuan_skill_system[method_id::basic_body] = 50;
    data.qibingge_weapon = {weapon_id::iron_sword, weapon_id::sabre, weapon_id::staff,
                            weapon_id::spear,      weapon_id::whip,  weapon_id::finger_guards};
    data.qibingge_zhuangbei = {zhuangbei_id::healing_sachet};
    stock_general_shop(item_type::chest, {chest_id::storage_ring, chest_id::storage_pouch, chest_id::cloth_bundle});
    stock_general_shop(item_type::wupin, {wupin_id::basic_furnace});
    stock_general_shop(item_type::fight_item, {fight_item_id::wound_salve});
    stock_general_shop(item_type::lingbao, {lingbao_id::artificial_gold_stone, lingbao_id::artificial_wood_stone,
                                            lingbao_id::artificial_water_stone, lingbao_id::artificial_fire_stone,
                                            lingbao_id::artificial_ground_stone});
    data.wenyuanzhai = {book_id::thousand_characters, book_id::medicine_1, book_id::medicine_2};
}

}  // namespace

// The old records are cleared first because start_pe skips any id that already has one. The region
// lists must be filled before the loop that walks them.
void map_start() {
    game().big_map_data = places_open_at_start();
    game().place_entitys.clear();
    for (const auto& region : game().big_map_data)
        for (const int id : region) start_pe(id);
    // The cliff bottom gets a record but no entry in a region list, so get_place_zhou reports the
    // central region for it.
    start_pe(place_id::cliff_bottom);
    stock_city_shops();
}

// The record goes into `place_entitys` before the actions are added, since ac_event::add_map is
// given the id and not the record.
ref<place_entity> start_pe(int id) {
    if (contains(game().place_entitys, id)) return nullptr;
    const auto place = make_ref<place_entity>();
    place->id = id;
    place->name = map_info::get(id)._name();
    game().place_entitys[id] = place;

    for (const opening_action& action : opening_actions)
        if (action.place == id)
            ac_event::add_map(id, action.caption, action.event, action.cost, action.is_once, action.months);
    // This assignment replaces the whole list, so it must come before the special openings. The
    // wasteland's opening appends its cave event, which would otherwise be lost.
    place->enter_triger = value_or(first_entry_events, id);
    if (const auto open = value_or(special_openings, id)) open(*place);
    // False asks for the full list of places that can be explored, and each of those starts at
    // depth 1.
    if (contains(get_maoxian_list(false), id)) place->set_data(place_key::open_depth, 1);
    return place;
}

}  // namespace qingya::map_tool
