// The two ways to an estate: buying a house in a city, and marking and building a homestead in the wild.
#include <map>

#include "core/data_keys.hpp"
#include "core/ids/build.hpp"
#include "events/scripts/script_tools.hpp"
#include "world/home.hpp"
#include "world/home_tool.hpp"
#include "world/map_info.hpp"
#include "world/map_tool.hpp"
#include "world/place_entity.hpp"

namespace qingya {
namespace {

constexpr int listings = 4;
// Charged each time offer_search's button is pressed, for the first search and for every further
// one.
constexpr int search_points = 30;

// What is to be spread over the plots of a new estate.
struct features {
    std::vector<block_type> lands;
    std::vector<int> buildings;

    void add_buildings(int id, int count) { buildings.insert(buildings.end(), count, id); }
    void add_land_by_chance(block_type land, float chance) {
        if (rng::chance(chance)) lands.push_back(land);
    }
};

// Takes the features by value because it uses them up. Plots are filled column by column: each
// draws one land and one building at random until those lists run dry, after which plots stay
// ordinary and empty. Features still left when the plots end are dropped.
void lay_out(home& estate, features left) {
    for (int x = 0; x < to_int(estate.home_limit.x); ++x) {
        for (int y = 0; y < to_int(estate.home_limit.y); ++y) {
            const block_type land = left.lands.empty() ? block_type::ordinary : rng::take(left.lands);
            const auto plot = make_ref<home_block>(land, doubles(x, y));
            if (!left.buildings.empty()) plot->build = home_build::get_home_build_by_id(rng::take(left.buildings));
            estate.blocks.push_back(plot);
        }
    }
}

// Needs player_home to be set already. buy_house does so just before the call, while a homestead
// has had it since mark_site.
void move_in() {
    game().player_home->area_id = map_info::get(game().now_place).area;
    map_tool::unlock_map(place_id::estate);
}

// Houses

// Even the smallest house has room for all its gardens and villas.
features house_features(int place, int usual_villas) {
    features house;
    // Four tries at 0.3 each give 1.2 fire plots in qingxiang_city, or water plots in
    // qianzhou_city, on average.
    for (int draw = 0; draw < 4; ++draw) {
        if (place == place_id::qingxiang_city) house.add_land_by_chance(block_type::fire, 0.3f);
        if (place == place_id::qianzhou_city) house.add_land_by_chance(block_type::water, 0.3f);
    }
    const bool is_grand = place == place_id::capital || place == place_id::hongzhou_city;
    // The capital's 3 come on top of the roll, so it has at least three gardens, while
    // hongzhou_city may have none.
    if (is_grand) house.add_buildings(build_id::garden, rng::between(0, 1) + (place == place_id::capital ? 3 : 0));
    house.add_buildings(build_id::villa, is_grand ? rng::between(3, 4) : usual_villas);
    return house;
}

ref<home> draw_house(int place, int usual_villas) {
    const int size = place == place_id::capital ? 8 : place == place_id::hongzhou_city ? 12 : 16;
    const auto house = make_ref<home>();
    // Both limits get the same shape, so a bought house starts at its full extent.
    house->home_limit = house->expansion_limit = rng::pick(home_tool::home_base_shape_pool(size));
    lay_out(*house, house_features(place, usual_villas));
    return house;
}

void buy_house(const ref<home>& house, const money& price) {
    // A failed payment leaves the present home untouched, as everything below happens only after
    // the money is gone.
    if (!game().player->change_money(-price)) return global_tips::tips("金钱不足");
    house->name = map_tool::get_zhou_name(game().now_zhou) + "宅邸";
    house->zhou = game().now_zhou;
    game().set_home(house);
    move_in();
    tell_next("你对这处宅邸十分满意,在中人的见证下你与卖家一手交钱一手交货,顺利的买下了这处宅邸。");
}

void list_houses(event_entity& window) {
    // Rolled once, so that the four listings of an ordinary city have the same number of villas.
    const int usual_villas = rng::between(1, 3);
    for (int number = 1; number <= listings; ++number) {
        const ref<home> house = draw_house(game().now_place, usual_villas);
        const money price = house->get_fangyuan_price() * game().now_zhou_wujia();
        window.this_event.info +=
            text::format("\n房源{0}:{1}(价值：{2})", number, house->get_fangyuan_info(), price.get_string());
        // Captures house and price together, so the player gets what was listed at the price
        // shown.
        window.add_new_select_click(text::format("房源{0}", number), [house, price] { buy_house(house, price); });
    }
}

// Homesteads

using land_chance = std::pair<block_type, float>;

struct terrain {
    std::vector<land_chance> per_cell;  // tried in turn until one succeeds
    std::vector<land_chance> once;
    // Lower and upper ends for the count; terrains that leave them out get these defaults.
    std::pair<int, int> rocks{0, 2};
    std::pair<int, int> woods{2, 5};
};

const terrain& terrain_at(int place) {
    using enum block_type;
    static const terrain forest{{{wood, 0.4f}}, {{water, 0.2f}}};
    // Water is tried only where fire failed, so a cell is fire in 50%, water in 0.5 * 0.4 = 20%
    // and neither in 30% of cases.
    static const terrain shore{{{fire, 0.5f}, {water, 0.4f}}, {}};
    static const std::map<int, terrain> by_place = {
        {place_id::water_marsh, {{{water, 0.5f}}, {}}},
        {place_id::haunted_wilds, shore},
        {place_id::haunted_depths, shore},
        {place_id::molten_mountain, {{{fire, 0.4f}}, {}, {0, 1}, {0, 1}}},
        {place_id::wasteland, {{{ground, 0.4f}}, {{gold, 0.2f}}, {2, 5}, {0, 2}}},
        // Two cells in five, wood and water alike.
        {place_id::windy_valley, {{{wood, 0.2f}, {water, 0.25f}}, {{fire, 0.2f}}, {0, 2}, {0, 2}}},
    };
    const auto found = by_place.find(place);
    // Any place missing from the map counts as forest.
    return found == by_place.end() ? forest : found->second;
}

features site_features(const terrain& wild, int cells) {
    features site;
    for (int cell = 0; cell < cells; ++cell) {
        for (const auto& [land, chance] : wild.per_cell) {
            if (!rng::chance(chance)) continue;
            site.lands.push_back(land);
            // One land per cell at most; without the break a cell could add two and the list
            // outgrow the site.
            break;
        }
    }
    for (const auto& [land, chance] : wild.once) site.add_land_by_chance(land, chance);
    site.add_buildings(build_id::rocks, rng::between(wild.rocks.first, wild.rocks.second));
    site.add_buildings(build_id::woods, rng::between(wild.woods.first, wild.woods.second));
    if (rng::chance(0.2f)) site.add_buildings(build_id::ore_vein, 1);
    return site;
}

ref<home> draw_site(int place) {
    const auto site = make_ref<home>();
    site->expansion_limit = rng::pick(home_tool::home_base_shape_pool(25));
    // The starting area is drawn from the larger shape, so it has to be picked second, and the
    // cell count below is read from it in turn.
    site->home_limit = rng::pick(home_tool::home_start_area_creat(site->expansion_limit));
    site->have_monster_attack = true;
    lay_out(*site, site_features(terrain_at(place), to_int(site->home_limit.get_mulp())));
    return site;
}

void mark_site(const ref<home>& site) {
    tell_next("你已将此处做好特殊标记,等到拥有了充足的材料再来建设家园吧。");
    site->name = game().now_stay_place()->name + "家园";
    site->zhou = game().now_zhou;
    game().set_temp_value(story_key::homestead_site, static_cast<float>(game().now_place));
    // The site becomes the player's home already here, unbuilt; moving in waits for
    // build_homestead.
    game().set_home(site);
}

void offer_search(event_entity& window) {
    window.add_button_click(1, [] { game().remove_ac_point(search_points); });
}

void find_site(event_entity& window) {
    // Drawn when the window opens and captured by the button, so the site marked is the one
    // described.
    const ref<home> site = draw_site(game().now_place);
    window.this_event.info = "你找了很久终于找到一处看起来可以建立家园的地方:" + site->get_fangyuan_info() +
                             "(需要材料:" + item::get_list_string(site->get_fangyuan_material(), true) +
                             ")\n[可以先标记此处,后面再筹集材料建设]";
    window.add_button_click(0, [site] { mark_site(site); });
    offer_search(window);
}

// There is no storehouse yet: the player carries the materials.
void build_homestead(const std::vector<material>& needed) {
    const auto pack = game().player->this_bag;
    // All materials are checked before any is removed, so a shortage leaves the pack whole.
    if (any_of(needed, [&](const material& m) { return !pack->contains_item(m); }))
        return global_tips::tips("材料不足");
    for (const material& m : needed) pack->remove_item(m);
    move_in();
    tell_next("经过将近一个月的建设,你的家园终于初现雏形。望着这片属于你的“领地”,心中充满了成就感。");
    game().remove_ac_point(200);
}

void return_to_site(event_entity& window) {
    // Reads the site that mark_site stored, so this window depends on a home being set. The button
    // then uses the same list as the text.
    const std::vector<material> needed = game().player_home->get_fangyuan_material();
    window.this_event.info += "[需要材料:" + item::get_list_string(needed, true) + "]";
    window.add_button_click(0, [needed] { build_homestead(needed); });
}

const script_table estate_founding = {
    {event_id::estate_market, before_own_choices<list_houses>},
    {event_id::homestead_search, offer_search},
    {event_id::homestead_found, find_site},
    {event_id::homestead_build, return_to_site},
};

}  // namespace
}  // namespace qingya
