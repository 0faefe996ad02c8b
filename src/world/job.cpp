/*
 * Makes the work orders of the player's estate and settles them when they are finished or
 * cancelled. Each static maker fixes the points and the description, and production orders also
 * keep their yield in `add_num`. Those orders take their input from the plot or the storage as
 * they are made, so complete_job has only the yield to add and return_job only the input to give
 * back. Building and demolition leave the plot alone until complete_job. Plots and storage are
 * reached through `player_home`, which must exist.
 */
#include "world/job.hpp"

#include "core/bag.hpp"
#include "core/ids/build.hpp"
#include "core/ids/items.hpp"
#include "platform/numbers.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/home.hpp"

namespace qingya {
namespace {

constexpr int demolition_points = 80;
constexpr int dark_iron_points = 20;
// Used in both directions: smelting_job multiplies the rank by it, and return_job divides the
// metal by it to find the rank again. Rank 3 gives 15 metal, and 15 / 5 is rank 3.
constexpr int metal_per_dark_iron_rank = 5;
constexpr int storehouse_slots = 100;

// A workplace built over its own kind of natural feature starts with that feature's stock.
struct deposit {
    int feature;
    int workplace;
    float stock;
};

constexpr deposit deposits[] = {
    {build_id::woods, build_id::lumber_camp, 2000},
    {build_id::rocks, build_id::quarry, 1000},
    {build_id::ore_vein, build_id::ore_mine, 2000},
};

bag& storage() { return *game().player_home->this_bag; }

home_block& plot_at(doubles position) { return *game().player_home->get_block_by_position(position); }

void store(int goods, int amount) { storage().add_item(item_type::wupin, goods, amount, item_rank::white); }

ref<job> make_order(job_type type, int points, doubles position, std::string name) {
    const auto order = make_ref<job>(type, points);
    order->position = position;
    order->name = std::move(name);
    return order;
}

int amount_of(const job& order) { return to_int(order.get_data("add_num")); }

float smelting_factor(block_type land) {
    if (land == block_type::fire) return 1.1f;
    return land == block_type::water ? 0.9f : 1.f;
}

// Storage space follows the storehouses, so putting one storehouse over another takes 100 slots
// off and adds them back.
void replace_building(home_block& plot, int id) {
    if (plot.build.id == build_id::storehouse) storage().space -= storehouse_slots;
    if (id == build_id::storehouse) storage().space += storehouse_slots;
    // Needs the old building still on the plot, so it runs before the assignment below. A lumber
    // camp gets 2000 only where woods stood; without a matching pair the stock stays as it was.
    for (const deposit& found : deposits)
        if (found.feature == plot.build.id && found.workplace == id) plot.set_stock(found.stock);
    plot.build = home_build::get_home_build_by_id(id);
}

}  // namespace

ref<job> job::build_job(int target_id, doubles po, int p) {
    const std::string building = home_build::get_home_build_by_id(target_id).name;
    const auto order = make_order(job_type::build, p, po, text::format("在({0},{1})建造{2}", po.x, po.y, building));
    order->set_data("target_id", target_id);
    return order;
}

// The building's name is copied into the order now, because complete_job writes its news line
// after the plot has been cleared.
ref<job> job::remove_job(doubles p) {
    return make_order(job_type::remove, demolition_points, p,
                      text::format("拆除({0},{1})的{2}", p.x, p.y, plot_at(p).build.name));
}

ref<job> job::lumbering_job(doubles p, int num) {
    const auto order =
        make_order(job_type::lumbering, 2 * num, p, text::format("在({0},{1})伐木[预计获得{2}木材]", p.x, p.y, num));
    order->set_data("add_num", num);
    plot_at(p).change_stock(-num);
    return order;
}

ref<job> job::mining_job(doubles p, int num, bool is_stone) {
    const std::string yield = is_stone ? "石料" : "矿物";
    // Stone takes three points a unit and ore one: 50 stone need 150 points, 100 ore need 100.
    const auto order = make_order(job_type::mining, is_stone ? 3 * num : num, p,
                                  text::format("在({0},{1})采集{2}[预计获得{3}{4}]", p.x, p.y, yield, num, yield));
    order->set_data("add_num", num);
    order->set_data("is_stone", is_stone);
    plot_at(p).change_stock(-num);
    return order;
}

ref<job> job::smelting_job(doubles p, int num, bool is_tiekuang) {
    // Ore costs a point a unit and dark iron a flat 20 at any rank, before the land scales it. So
    // 100 ore need 110 points on fire land and 90 on water.
    const int points = to_int((is_tiekuang ? num : dark_iron_points) * smelting_factor(plot_at(p).type));
    const int metal = is_tiekuang ? num : metal_per_dark_iron_rank * num;
    const std::string input = is_tiekuang ? "铁矿石" : "玄铁";
    const std::string output = item::get_item_by_id(item_type::wupin, wupin_id::metal)->name;
    const auto order = make_order(job_type::smelting, points, p,
                                  text::format("在({0},{1})熔炼{2}[预计获得{3}{4}]", p.x, p.y, input, metal, output));
    order->set_data("add_num", metal);
    order->set_data("is_tiekuang", is_tiekuang);
    if (is_tiekuang) {
        storage().remove_item(item_type::wupin, wupin_id::iron_ore, num, item_rank::white);
    } else {
        storage().remove_item(item_type::lingbao, lingbao_id::dark_iron, 1, static_cast<item_rank>(num));
    }
    return order;
}

void job::complete_job() {
    switch (type) {
        case job_type::build: replace_building(plot_at(position), to_int(get_data("target_id"))); break;
        case job_type::remove: replace_building(plot_at(position), build_id::empty_ground); break;
        case job_type::lumbering: store(wupin_id::wood, amount_of(*this)); break;
        case job_type::mining:
            store(get_data("is_stone") != 0 ? wupin_id::stone : wupin_id::iron_ore, amount_of(*this));
            break;
        case job_type::smelting: store(wupin_id::metal, amount_of(*this)); break;
    }
    game().player_home->add_news(text::join(npc_names, ",") + "完成" + name);
}

// Building and demolition orders match no branch, as they took nothing when they were made.
void job::return_job() {
    const int amount = amount_of(*this);
    if (type == job_type::lumbering || type == job_type::mining) {
        plot_at(position).change_stock(amount);
    } else if (type == job_type::smelting && get_data("is_tiekuang") != 0) {
        // Ore smelts one to one, so the expected metal is also the amount of ore that was taken.
        store(wupin_id::iron_ore, amount);
    } else if (type == job_type::smelting) {
        const auto rank = static_cast<item_rank>(amount / metal_per_dark_iron_rank);
        storage().add_item(item_type::lingbao, lingbao_id::dark_iron, 1, rank);
    }
}

}  // namespace qingya
