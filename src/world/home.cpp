/*
 * Describes, prices and lays out the land of an estate. Plots sit on whole-number cells inside
 * home_limit, and the texts, prices and bed count come from tallying the plots by building or land
 * type. New cells are found in two stages: find_null_blocks looks around one cell, and grow
 * repeats that over a list of cells until one has room. Both the first layout and later additions
 * use this search, so new plots join on to those already there.
 */
#include "world/home.hpp"

#include "core/bag.hpp"
#include "core/ids/area.hpp"
#include "core/ids/build.hpp"
#include "core/ids/items.hpp"
#include "core/ids/place.hpp"
#include "platform/numbers.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"

namespace qingya {
namespace {

constexpr int storage_slots = 20;
constexpr int beds_per_villa = 4;
// Marks a failed search. Cells of the grid start at 0, so it can't be mistaken for one of them.
const doubles no_cell{-1.f, -1.f};

// Prices in copper.
constexpr int garden_price = 3000;
constexpr int villa_price = 250;
constexpr int special_land_price = 2000;

int plot_price(int place) {
    if (place == place_id::capital) return 5000;
    return place == place_id::hongzhou_city ? 3000 : 1000;
}

// The number of plots of each land type but the ordinary one, in the order first met.
ordered_map<block_type, int> special_land(const home& estate) {
    ordered_map<block_type, int> counts;
    for (const auto& plot : estate.blocks)
        if (plot->type != block_type::ordinary) ++counts[plot->type];
    return counts;
}

// Extends `cells` from the first of them that has a free neighbour.
doubles grow(const home& estate, std::vector<doubles>& cells) {
    // A successful find_null_blocks has already appended the new cell to `cells`, so the loop must
    // end there. Older cells are tried first, which fills gaps near the start of the list.
    for (int index = 0; index < count_of(cells); ++index)
        if (const doubles cell = estate.find_null_blocks(cells, cells.at(index)); cell != no_cell) return cell;
    return no_cell;
}

}  // namespace

home::home() : this_bag(make_ref<bag>()) {
    this_bag->space = storage_slots;
    this_bag->type = bag_type::home;
}

std::string home::get_fangyuan_info() const {
    std::string description = text::format("有{0}块地({1}*{2})", home_limit.get_mulp(), home_limit.x, home_limit.y);
    ordered_map<int, int> buildings;
    for (const auto& plot : blocks) ++buildings[plot->build.id];
    for (const auto& [id, count] : buildings) {
        if (id == build_id::villa) description += text::format(",{0}间别院", count);
        if (id == build_id::garden) description += text::format(",{0}处园林", count);
    }
    for (const auto& [land, count] : special_land(*this))
        description += text::format(",{0}块{1}", count, home_block::get_home_block_name(land));
    return description;
}

money home::get_fangyuan_price() const {
    // Land is charged for the full extent, laid out or not, at the rate of the current place, not
    // of the estate's own area. In the capital a 2*2 extent with one garden, one villa and two
    // special plots costs 5000*4 + 3000 + 250 + 2*2000 = 27250 copper.
    int copper = to_int(plot_price(game().now_place) * home_limit.get_mulp());
    copper += garden_price * count_buildings(build_id::garden) + villa_price * count_buildings(build_id::villa);
    for (const auto& [land, count] : special_land(*this)) copper += special_land_price * count;
    money price(0, 0, copper);
    price.simple();
    return price;
}

std::vector<material> home::get_fangyuan_material() const {
    // Amounts grow with the extent: 2*2 plots need 200 metal, 600 wood and 400 stone.
    const auto per_plot = [plots = to_int(home_limit.get_mulp())](int goods, int amount) {
        return material(goods, item_type::wupin, amount * plots, item_rank::white);
    };
    return {per_plot(wupin_id::metal, 50), per_plot(wupin_id::wood, 150), per_plot(wupin_id::stone, 100)};
}

ref<home_block> home::get_block_by_position(doubles d) const {
    // Exact comparison of the coordinates works because cells are whole numbers.
    return find_first(blocks, [d](const auto& plot) { return plot->position == d; });
}

doubles home::find_null_blocks(std::vector<doubles>& pl, doubles v) const {
    // The fixed order makes the result repeatable: lower x, lower y, higher y, higher x.
    const doubles neighbours[] = {{v.x - 1, v.y}, {v.x, v.y - 1}, {v.x, v.y + 1}, {v.x + 1, v.y}};
    for (const doubles cell : neighbours) {
        const bool inside = cell.x >= 0 && cell.y >= 0 && cell.x < home_limit.x && cell.y < home_limit.y;
        // `pl` doubles as the list of taken cells, so a caller must put the occupied ones in it
        // beforehand.
        if (!inside || contains(pl, cell)) continue;
        pl.push_back(cell);
        return cell;
    }
    return no_cell;
}

void home::add_new_block() {
    std::vector<doubles> cells;
    for (const auto& plot : blocks) cells.push_back(plot->position);
    const doubles cell = grow(*this, cells);
    // Nothing is found when the extent is full or the estate has no plot to grow from. Returning
    // here also keeps the pick below off an empty list.
    if (cell == no_cell) return;
    // Each land type is as likely as its share of the plots.
    const block_type land = rng::pick(blocks)->type;
    blocks.push_back(make_ref<home_block>(land, cell));
}

int home::count_buildings(int id) const {
    int count = 0;
    for (const auto& plot : blocks) count += plot->build.id == id;
    return count;
}

int home::get_reside_num() const { return beds_per_villa * count_buildings(build_id::villa); }

void home::random_home_block(float bili) {
    const auto random_line = [](float extent) { return static_cast<float>(rng::range(0, to_int(extent))); };
    std::vector<doubles> cells = {doubles{random_line(home_limit.x), random_line(home_limit.y)}};
    // The starting cell is the first plot, hence `> 1`: a 2*2 extent with a share of 0.5 wants 2
    // plots and makes one pass. Each pass goes on from the newest cell and turns to older ones
    // when that is hemmed in. Both calls append the cell themselves, so the result of grow isn't
    // needed.
    for (int wanted = to_int(home_limit.get_mulp() * bili); wanted > 1; --wanted)
        if (find_null_blocks(cells, cells.back()) == no_cell) grow(*this, cells);
    // Existing plots are not consulted, so the layout belongs on an estate that has none yet.
    for (const doubles cell : cells) blocks.push_back(make_ref<home_block>(block_type::ordinary, cell));
}

void home::get_home(int id) {
    // Other ids leave the player's estate as it is.
    if (id != 0) return;
    const auto estate = make_ref<home>();
    estate->name = "测试家园";
    estate->home_limit = {2.f, 2.f};
    estate->expansion_limit = {4.f, 2.f};
    estate->random_home_block(0.5f);
    estate->zhou = game().now_zhou;
    estate->area_id = area_id::capital;
    game().set_home(estate);
}

// The player's estate must have been set before this is called, as the pointer is followed without
// a test.
home& player_estate() { return *game().player_home; }

}  // namespace qingya
