// Buying, repairing and giving up a boat, and fitting it out for a voyage.
#include "events/scripts/script_tools.hpp"

namespace qingya {
namespace {

// Runs the harbour windows: one offers a voyage or the way to a purchase, one sells boats and one
// repairs them. A script only writes text and adds choices; money, boat and voyage change later,
// when a choice's callback runs. The windows lead to each other by the event ids bound in the
// table at the end, and share game().boat_id and boat_life. Price and maximum life are looked up
// by the current boat_id, so those helpers need a boat to be owned.
constexpr int boat_kinds = 7;

int boat_price() { return static_cast<int>(data_manager::get_boat_price(game().boat_id).get_all_copper()); }

int full_life() { return data_manager::get_boat_max_life(game().boat_id); }

// Both sides are cast because integer division would give 0 for a damaged boat; 45 of 60 gives
// 0.75.
float soundness() { return static_cast<float>(game().boat_life) / static_cast<float>(full_life()); }

const char* condition_of_hull() {
    if (soundness() < 0.25f) return "船体严重受损,难以承受风浪。";
    if (soundness() < 0.5f) return "船体损伤显著,需修补以待再用。";
    if (soundness() < 0.9f) return "船体大体完好,仅有少许痕迹。";
    return "船体坚固如初,无一损毁。";
}

void cast_off(int supplies) {
    if (!pay_copper(supplies)) return;
    game().boat_length = 1;
    game().boat_count = 0;
    game().boat_list_start(true);
    game().xiulianing = true;
    game().em->insert_event(event_id::set_sail);
}

void abandon_boat() {
    tell_next("你遗弃了自己现在的船只,打算再准备一艘新船出海。");
    game().boat_id = data_manager::no_boat;
}

void visit_harbour(event_entity& window) {
    if (game().boat_id == data_manager::no_boat) {
        window.this_event.info = "你想要出海航行但是苦于自己没有一条适合自己的船,你想要买一条自己的船吗？";
        window.add_select("买船", event_id::boat_yard);
        window.add_select("算了");
        return;
    }
    // Five per cent of the boat's price, so 2000 copper gives 100. The callback captures the
    // figure and charges what was shown.
    const int supplies = to_int(static_cast<float>(boat_price()) * 0.05f);
    window.this_event.info =
        text::format("你是否打算整顿行装,随风而行,探索碧波之远？(准备物资需要{0})\n当前船只：{1}(耐久：{2}[{3}/{4}])",
                     money::from_copper(supplies).get_string(), data_manager::get_boat_info(game().boat_id).first,
                     condition_of_hull(), game().boat_life, full_life());
    window.add_new_select_click("出海", [supplies] { cast_off(supplies); });
    window.add_select("再想想");
    window.add_new_select_click("遗弃船只", abandon_boat);
    if (game().boat_life < full_life()) window.add_select("修理船只", event_id::boat_repair);
}

void buy_boat(int id) {
    if (!game().player->change_money(-data_manager::get_boat_price(id))) return;
    // The id comes first because full_life() looks the maximum up by boat_id.
    game().boat_id = id;
    game().boat_life = full_life();
    tell_next("你向船老大付过一笔钱后他满意的将新船交付给你,你已经能看到开着自己的新船在海上乘风破浪的场面了。");
}

// Whoever comes back to buy again, after a wreck or after only looking, has had the yard walked through once already.
constexpr const char* boat_yard_again =
    "船老大又领你进了船坞,烟杆照旧一条船一条船地敲过去。那笔账他也又念了一遍:“往外走一程磨二十点耐久,往回一程磨十点,"
    "风浪另算。每趟的吃用是船价的半成,别光看买得起。”";

void offer_boats(event_entity& window) {
    if (seen_before(window)) window.this_event.info = boat_yard_again;
    for (int id = 0; id < boat_kinds; ++id) {
        const auto [name, description] = data_manager::get_boat_info(id);
        window.this_event.info +=
            "\n" + name + "(价格:" + data_manager::get_boat_price(id).get_string() + "):" + description;
        window.add_new_select_click(name, [id] { buy_boat(id); });
    }
    window.add_select("再想想");
}

void offer_repair(event_entity& window) {
    // Half the price times the missing share of life: 2000 copper at 15 of 60 gives 1000 * 0.75 =
    // 750, before the factor from now_zhou_wujia().
    const int work = to_int(static_cast<float>(boat_price() / 2) * (1 - soundness()));
    const int cost = to_int(game().now_zhou_wujia() * static_cast<float>(work));
    window.this_event.info += money::from_copper(cost).get_string();
    window.add_button_click(0, [cost] {
        if (pay_copper(cost)) game().boat_life = full_life();
    });
}

const script_table harbour = {
    {event_id::harbour, visit_harbour},
    {event_id::boat_yard, offer_boats},
    {event_id::boat_repair, offer_repair},
};

}  // namespace
}  // namespace qingya
