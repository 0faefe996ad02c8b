// Running the estate: a plot's menu, building, demolishing, the news and expansion.
#include <cmath>

#include "core/ids/build.hpp"
#include "core/rich_text.hpp"
#include "events/scripts/script_tools.hpp"
#include "world/home.hpp"

namespace qingya {
namespace {

// Fills the windows for the selected plot and for enlarging the estate, and turns the player's
// choices into jobs or growth. The handlers in the table at the end add choices whose callbacks
// run on the click, and an order or an expansion is first checked against stock, duplicates or
// materials. Plot work acts on game().now_hb, which must be set before these windows open.
// Building, production and demolition queue a job on player_estate(), while an expansion is paid
// for and takes effect at once.
constexpr const char* short_of_materials = "材料不足";

// job_points counts down from max_job_points, so a job with 30 of 100 points left reads as
// 剩余工作量30/100, and anything below 1 reads as finished.
std::string job_line(const job& order) {
    const std::string progress =
        order.job_points < 1 ? "已完成" : text::format("剩余工作量{0}/{1}", order.job_points, order.max_job_points);
    return "\n[当前此地块正在进行的工作：" + order.name + "](" + progress + ")";
}

bool draws_on_stock(int building) {
    return building == build_id::lumber_camp || building == build_id::quarry || building == build_id::ore_mine;
}

// Null when the plot has too little left.
ref<job> next_gathering_job(const home_block& plot) {
    const int building = plot.build.id;
    // The last branch takes every other building for an ore mine, so callers must pass only a plot
    // for which draws_on_stock holds.
    const int batch = building == build_id::lumber_camp ? job::wood_batch
                      : building == build_id::quarry    ? job::stone_batch
                                                        : job::ore_batch;
    // A plot holding exactly one batch still yields a job; only a smaller remainder is refused.
    if (plot.stock() < static_cast<float>(batch)) return nullptr;
    if (building == build_id::lumber_camp) return job::lumbering_job(plot.position, batch);
    return job::mining_job(plot.position, batch, building == build_id::quarry);
}

void order_production(const home_block& plot) {
    const bool smelts = plot.build.id == build_id::smelter;
    // A smelter draws on the estate's store and the gathering buildings on the plot's own stock.
    // Either source answers null when it runs short, which is why the tip below differs by
    // building.
    const ref<job> order = smelts ? player_estate().next_smelting_job(plot.position) : next_gathering_job(plot);
    if (!order) return global_tips::tips(smelts ? "仓库的玄铁,铁矿不足" : "该地块所剩资源不足");
    player_estate().add_job(order);
    panels().update_home();
}

void open_plot_menu(event_entity& window) {
    const ref<home_block> plot = game().now_hb;
    const home_build& building = plot->build;
    // A job already on the plot adds a progress line and hides the build choice, but demolition
    // and production stay on offer.
    const ref<job> under_way = player_estate().get_job_by_position(plot->position);
    std::string& info = window.this_event.info;
    info = building.name + "(" + plot->get_block_name() + ")\n" + building.info + "\n你想要对这个地块做什么：";
    if (under_way) info += job_line(*under_way);
    if (draws_on_stock(building.id)) info += text::format("\n该地块剩余资源量[{0}]", plot->stock());

    if (building.id != build_id::empty_ground) window.add_select("拆除", event_id::estate_demolish);
    // Woods, rocks and ore veins take the workplace that draws on them without being cleared first.
    if (!under_way && !plot->get_can_build_list().empty()) window.add_select("建造", event_id::estate_build_list);
    if (building.is_auto) {
        // The label names what the click will do, so an open building offers closing. Naming
        // estate_plot as the follow-up brings the menu back with the label worked out afresh.
        window.add_new_select_click(
            building.open ? "关闭伙伴主动在此工作" : "开启伙伴主动在此工作",
            [plot] { plot->build.open = !plot->build.open; }, event_id::estate_plot);
    }
    if (draws_on_stock(building.id) || building.id == build_id::smelter) {
        window.add_new_select_click(
            "添加一份任务", [plot] { order_production(*plot); }, event_id::estate_plot);
    }
    window.add_select("再想想");
}

// A second order would pull down whatever is built on the plot after the first.
void order_demolition(doubles at) {
    // Both type and position must match: a building job on the same plot, or a demolition
    // elsewhere, does not block the order.
    const auto is_same = [at](const ref<job>& order) {
        return order->type == job_type::remove && order->position == at;
    };
    if (any_of(player_estate().jobs, is_same)) return global_tips::tips("此地块已在拆除中");
    player_estate().add_job(job::remove_job(at));
    panels().update_home();
}

void confirm_demolition(event_entity& window) {
    // The position is copied when the window is filled, so the order keeps to this plot even if
    // now_hb points elsewhere by the time of the click.
    window.add_button_click(0, [at = game().now_hb->position] { order_demolition(at); });
}

void order_building(const home_build& plan, doubles at) {
    // Materials are paid before the job exists. If they fall short, no job is queued and the
    // building list is put up again so that another plan can be picked.
    if (!player_estate().take_materials(plan.materials)) {
        global_tips::tips(short_of_materials);
        return game().em->insert_event(event_id::estate_build_list);
    }
    player_estate().add_job(job::build_job(plan.id, at, plan.job_point));
    panels().update_home();
}

void list_buildings(event_entity& window) {
    for (const home_build& plan : game().now_hb->get_can_build_list()) {
        window.this_event.info +=
            text::format("\n{0}\n{1}(建造需要工作量{2})\n{3}\n材料：{4}", ui_tool::event_line(), plan.name,
                         plan.job_point, plan.info, item::get_list_string(plan.materials, true));
        // The lambda captures plan by value, which copies the building; the loop's reference would
        // not outlive the list it walks.
        window.add_new_select_click(plan.name, [plan, at = game().now_hb->position] { order_building(plan, at); });
    }
}

void read_estate_news(event_entity& window) {
    if (player_estate().home_near.empty()) window.this_event.info = "最近家园没有什么动向";
    for (const std::string& line : player_estate().home_near) window.this_event.info += line + "\n";
}

// Wood, stone and metal keep the ratio 3:2:1 at any factor: factor 1 costs 150, 100 and 50, factor
// 2 costs 300, 200 and 100.
std::vector<material> expansion_materials(float factor) {
    const auto share = [factor](int goods, float amount) {
        return material(goods, item_type::wupin, to_int(amount * factor), item_rank::white);
    };
    return {share(wupin_id::wood, 150), share(wupin_id::stone, 100), share(wupin_id::metal, 50)};
}

void expand(const std::vector<material>& cost, void (*grow)()) {
    // The growth step runs only after payment, so a refused expansion leaves the extent, the plots
    // and the later prices as they were.
    if (!player_estate().take_materials(cost)) return tell_next(short_of_materials);
    grow();
    panels().update_home();
}

void widen_extent() {
    tell_next("成功扩建了家园的区域");
    // The extent jumps straight to its limit, which brings room_to_widen to zero and takes this
    // choice off the next offer.
    player_estate().home_limit = player_estate().expansion_limit;
}

void clear_new_plot() {
    tell_next("成功扩建一个地块");
    // Counts the plots cleared so far; offer_expansion uses it as an exponent, so each one raises
    // the next price by a tenth.
    player_estate().expansion_timer += 1;
    player_estate().add_new_block();
}

void offer_expansion(event_entity& window) {
    const float room_to_widen = player_estate().expansion_limit.get_mulp() - player_estate().home_limit.get_mulp();
    // A new plot needs a spare cell within the present extent, so an estate with every cell taken
    // must be widened first.
    const bool has_free_cell = to_int(player_estate().home_limit.get_mulp()) > count_of(player_estate().blocks);
    std::string& info = window.this_event.info;
    info = room_to_widen > 0 || has_free_cell ? "目前可扩建的项目：\n" : "当前家园已为最大,无法进行扩建";
    if (room_to_widen > 0) {
        // The price covers the whole remaining gap, because widening closes it in one go, and it
        // grows faster than the gap. A gap of 10 gives 1.05^10 * 10, about 16.3, or roughly 2443
        // wood.
        const auto cost = expansion_materials(std::pow(1.05f, room_to_widen) * room_to_widen);
        info += "区域扩建-增加地块扩建上限和区域-需要消耗:" + item::get_list_string(cost, true) + "\n";
        window.add_new_select_click("区域扩建", [cost] { expand(cost, widen_extent); });
    }
    if (has_free_cell) {
        // The first plot has exponent 0 and costs the base amounts. After two plots the factor is
        // 1.21, which makes 121 stone.
        const auto cost = expansion_materials(std::pow(1.1f, static_cast<float>(player_estate().expansion_timer)));
        info += "地块扩建-开拓一个可以支配的地块-需要消耗:" + item::get_list_string(cost, true);
        // The cost vector is captured so that the click charges exactly what the text listed.
        window.add_new_select_click("地块扩建", [cost] { expand(cost, clear_new_plot); });
    }
    window.add_select("再想想");
}

const script_table estate_upkeep = {
    {event_id::estate_plot, open_plot_menu},
    {event_id::estate_demolish, confirm_demolition},
    {event_id::estate_build_list, before_own_choices<list_buildings>},
    {event_id::estate_news, read_estate_news},
    {event_id::estate_expansion, offer_expansion},
};

}  // namespace
}  // namespace qingya
