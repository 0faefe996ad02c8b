// Things of the player's that lie outside the bag: consigned to the auction, or left at a place.
#include <utility>

#include "events/scripts/script_tools.hpp"
#include "world/place_entity.hpp"

namespace qingya {
namespace {

// What does not stack may carry a name and values of its own, so it goes in as it is.
void put_in_bag(const ref<item>& thing) {
    const auto bag = game().player->this_bag;
    thing->can_add ? bag->add_item(thing) : bag->add_item_no_process(thing);
}

// The list is emptied before the first lot is handed back, so nothing called from the loop finds a
// lot both consigned and in the bag. The old list lives until the loop ends.
void withdraw_consignments() {
    for (const auto& lot : std::exchange(game().jipai, {})) put_in_bag(lot);
}

// The lot is what take_from_entry returns, not the entry itself. The desk event is queued again so
// that its list and count include the new lot.
void consign(const ref<item>& entry) {
    game().jipai.push_back(player_bag().take_from_entry(entry));
    game().tam->process_task(task_id::consign_item);
    game().em->insert_event(event_id::consignment);
}

// Accepts the ranks from pink to red, both included. Each way out brings the desk back: the empty
// case queues it here, and consign does so after a pick, which is why the dialog cannot be
// cancelled.
void pick_consignment() {
    const auto fine = filter(player_bag().get_range_by_type(item_type::lingbao), [](const ref<item>& herb) {
        return herb->rank >= item_rank::pink && herb->rank <= item_rank::red;
    });
    if (fine.empty()) {
        global_tips::tips("你没有可以寄拍的灵宝");
        game().em->insert_event(event_id::consignment);
        return;
    }
    dialogs().select_item({.title = "选择要寄拍的灵宝", .items = fine, .picked = consign, .can_cancle = false});
}

// The choices follow the count: clearing is offered only with something consigned, adding only
// below the limit. With 2 of 3 lots both appear; with 3 of 3 only clearing and leaving do.
void open_consignment_desk(event_entity& window) {
    const int count = count_of(game().jipai);
    const int limit = window.player->jipai_limit();
    std::string& info = window.this_event.info;
    if (count == 0) {
        info = "你想要寄拍什么物品？(只有珍品及以上的灵宝才可寄拍)";
    } else {
        info = "当前寄拍的物品为：" + item::get_list_string(game().jipai, true);
        window.add_new_select_click("清除寄拍品", withdraw_consignments, event_id::consignment);
    }
    if (count < limit) window.add_new_select_click("选择寄拍灵宝", pick_consignment);
    info += text::format(
        "\n当前寄拍物品数量：{0}/{1}(提升黑王府的好感/地位可以增加最大寄拍数【未开放】\n寄拍后下个月可得知寄拍结果)",
        count, limit);
    window.add_select("离开");
}

void pick_up(const ref<bag>& ground, const ref<item>& thing) {
    // Room is checked before the thing leaves the ground; the other way round, a full bag would
    // leave it in neither place.
    if (!player_bag().has_room_for(*thing)) return global_tips::tips("你的背包格子不够,无法拾取");
    ground->remove_entry(thing);
    put_in_bag(thing);
}

// Empty entries are cleared from both bags before the list is read, so none becomes a choice. Each
// pick leads back to this event, which builds the list anew without the thing taken.
void look_over_left_items(event_entity& window) {
    const auto ground = game().now_stay_place()->this_bag;
    ground->process_null_item();
    window.player->this_bag->process_null_item();
    window.add_select("离开");
    for (const auto& thing : ground->get_list()) {
        window.add_new_select_click(
            text::format("{0}*{1}", thing->_name(), thing->num), [ground, thing] { pick_up(ground, thing); },
            event_id::left_items);
    }
}

const script_table belongings = {
    {event_id::consignment, open_consignment_desk},
    {event_id::left_items, look_over_left_items},
};

}  // namespace
}  // namespace qingya
