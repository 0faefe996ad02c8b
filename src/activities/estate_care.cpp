/*
 * Carries out the player's own work at the estate: moving goods between bag and storage, moving
 * people between home and road, and finishing orders. The two chest calls test for room, let the
 * player choose a count, and then go through move_item_to_other, which checks the entry again. All
 * state lives in the running game and its estate, so each call acts on what they hold at that
 * moment.
 */
#include "activities/estate_care.hpp"

#include <algorithm>

#include "activities/inventory.hpp"
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/job_tal.hpp"
#include "core/messages.hpp"
#include "platform/numbers.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/home.hpp"
#include "world/home_tool.hpp"

namespace qingya::estate_care {
namespace {

// Finds the stack that an item can join: same type, id and rank. Null means that the item needs a
// place of its own.
ref<item> stack_for(const item& i, const bag& target) {
    if (!i.can_add) return nullptr;
    return find_first(target.get_all_item(i.type, i.id), [&](const ref<item>& held) { return held->rank == i.rank; });
}

// The callback captures by copy because the count may be chosen after this call has returned.
void ask_and_move(ref<bag> source, ref<bag> target, ref<item> entry, action done) {
    inventory::choose_count("选择想要转移的", entry, [=](int count) {
        move_item_to_other(source, target, entry, count);
        done();
    });
}

}  // namespace

void put_stone_wood_gold() {
    const ref<bag> carried = game().player->this_bag;
    for (const int id : {wupin_id::metal, wupin_id::wood, wupin_id::stone}) {
        const ref<item> entry = carried->get_item(item_type::wupin, id);
        // Tested afresh for each material, since the one before may have taken the last free
        // place. What does not fit stays in the bag.
        if (!entry || !check_can_move_item(*entry, *player_estate().this_bag)) continue;
        player_estate().this_bag->add_item(entry);
        carried->remove_entry(entry);
    }
}

bool check_can_move_item(const item& i, const bag& target) {
    // A bag with all its places used still takes an item that joins a stack there.
    return target.get_use_space() < target.space || stack_for(i, target);
}

void move_item_to_other(const ref<bag>& source, const ref<bag>& target, const ref<item>& entry, int count) {
    // The entry may have left the source since it was picked. Room is not tested here, so callers
    // must run check_can_move_item first.
    if (count <= 0 || !inventory::holds(*source, entry)) return;
    if (const ref<item> stack = stack_for(*entry, *target)) {
        stack->num = saturating_add(stack->num, source->take_from_entry(entry, count)->num);
        source->process_null_item();
    } else if (entry->can_add && count < entry->num) {
        // Taking 3 of 10 splits the stack. Taking all 10, or an item that cannot stack, moves the
        // entry itself.
        target->add_item_no_process(source->take_from_entry(entry, count));
    } else {
        source->move_entry(entry, target);
    }
}

void take_from_home_chest(const ref<item>& entry, action done) {
    if (!check_can_move_item(*entry, player_bag())) return global_tips::tips("背包空间不足");
    ask_and_move(player_estate().this_bag, game().player->this_bag, entry, std::move(done));
}

void put_into_home_chest(const ref<item>& entry, action done) {
    if (!check_can_move_item(*entry, *player_estate().this_bag)) return global_tips::tips("仓库空间不足");
    // Worn gear is refused in this direction only; taking from the storage has no such test.
    if (entry->is_equip(game().player)) return global_tips::tips("无法转移装备中的物品");
    ask_and_move(game().player->this_bag, player_estate().this_bag, entry, std::move(done));
}

void move_resident(const ref<character>& c) {
    const bool is_resident = contains(player_estate().home_npc, c);
    auto& from = is_resident ? player_estate().home_npc : game().partners;
    // Someone who is neither a resident nor a partner is left alone.
    if (!contains(from, c)) return;
    (is_resident ? game().partners : player_estate().home_npc).push_back(c);
    // The argument may refer to the element inside this very list, so a copy is compared while
    // elements shift. For the same reason the other list is filled before this removal.
    remove_first(from, ref<character>(c));
}

std::string residents_title() {
    return text::format("家园({0}/{1})", count_of(player_estate().home_npc), player_estate().get_reside_num());
}

std::string job_skills(const character& c) {
    std::vector<std::string> names;
    for (const job_type type : c.job_types) names.push_back(home_tool::get_job_type_name(type));
    return names.empty() ? "无" : text::join(names, ",");
}

std::string job_info(const character& c) {
    std::string talents;
    for (const int id : c.job_tals) {
        const job_tal talent = job_tal::get_list_by_id(id);
        talents += talent.name + ":" + talent.info + "\n";
    }
    return text::format("{0}每月可进行的工作量{1}\n擅长行动:{2}\n工作特质:\n{3}", c._name(), c.max_job_point,
                        job_skills(c), talents.empty() ? "无" : talents);
}

int work_cost(const ref<job>& order) {
    // An order of 60 points at a work factor of 2 costs 30 action points.
    return to_int(order->job_points / player_estate().work_factor(game().player, order));
}

void work_job(const ref<job>& order) {
    if (order->job_points <= 0 || !contains(player_estate().jobs, order)) return;
    // Worked out before the order's points are cleared, as it would be 0 afterwards.
    const int cost = work_cost(order);
    order->job_points = 0;
    order->is_completed = true;
    add_unique(order->npc_names, game().player->_name());
    order->complete_job();
    panels().update_home();
    // Paid last, because spending points may pass months and the order must be complete by then.
    game().remove_ac_point(cost);
}

void open_home_block(const ref<home_block>& plot) {
    // Set before the event is added, so that the event finds the chosen plot.
    game().now_hb = plot;
    game().em->add_event(event_id::estate_plot);
}

}  // namespace qingya::estate_care
