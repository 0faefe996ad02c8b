/*
 * Brings items into a bag and lets the player's quests react. Adding by type and id starts from a
 * table record, which either raises an existing stack or is stored as new entries with the
 * overflow dropped; then, for the player's bag alone, the hook for the item's type runs. Hooks
 * read the bag after that drop, so they count what was really kept. Adding without processing
 * skips both the stacking and the hooks.
 */
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/data_keys.hpp"
#include "core/ids/items.hpp"
#include "core/ids/task.hpp"
#include "platform/numbers.hpp"
#include "world/data_manager.hpp"
#include "world/task.hpp"
#include "world/task_manager.hpp"

namespace qingya {

namespace {

constexpr float price_step = 4;

// What has just come into the player's bag.
struct gain {
    const bag& into;
    int id;
    item_rank rank;
    bool is_own_work;
};

// An order is met only by its exact id and rank; a value missing from the quest reads as -1.
bool is_ordered_by(int quest_id, const gain& g) {
    const ref<task> quest = game().tam->find_now_task(quest_id);
    return quest && value_or(quest->extra_value, order_key::id, -1) == g.id &&
           value_or(quest->extra_value, order_key::rank, -1) == static_cast<int>(g.rank);
}

void set_progress(int quest_id, int progress) { game().tam->process_task(quest_id, progress, true); }

void gained_pill(const gain& g) {
    if (is_ordered_by(task_id::guild_pill_order, g)) set_progress(task_id::guild_pill_order, 1);
}

void gained_goods(const gain& g) {
    if (game().tam->contains(task_id::gather_alchemy_kit)) task_manager::check_task_44(g.into.get_list());
}

void gained_herb(const gain& g) {
    // Progress is the count of the first matching entry, not the amount just added: adding 2 to a
    // stack of 3 reports 5.
    const int held = g.into.get_item_num(item_type::lingbao, g.id, g.rank);
    if (g.id == lingbao_id::ancient_wood_heart && g.rank == item_rank::green)
        set_progress(task_id::smith_commission, held);
    if (is_ordered_by(task_id::sect_gather_herbs, g)) set_progress(task_id::sect_gather_herbs, held);
    gained_goods(g);
}

void gained_book(const gain&) { game().tam->add_task_once(task_id::read_book); }

void gained_talisman(const gain& g) {
    game().tam->add_task_once(task_id::use_talisman);
    if (g.is_own_work && is_ordered_by(task_id::sect_make_talisman, g)) set_progress(task_id::sect_make_talisman, 1);
}

const ordered_map<item_type, void (*)(const gain&)> quest_hooks = {
    {item_type::danyao, gained_pill}, {item_type::lingbao, gained_herb},  {item_type::wupin, gained_goods},
    {item_type::book, gained_book},   {item_type::fulu, gained_talisman},
};

bool is_players_work(const std::optional<item_datas>& datas) {
    return datas && value_or(*datas, item_key::maker, character::nobody) == character::player_id;
}

// Each rank is worth four times the one below.
void set_rank_and_price(item& record, item_rank rank) {
    // Must be read before the rank is overwritten. Going up two ranks multiplies the price by 4
    // twice, so 10 becomes 160; going down two divides it by 16.
    const int steps = static_cast<int>(rank) - static_cast<int>(record.rank);
    if (record.price > money{}) {
        for (int i = 0; i < std::abs(steps); ++i)
            record.price = steps > 0 ? record.price * price_step : record.price / price_step;
    }
    record.rank = rank;
}

void set_named_values(item& record, const item_datas& datas) {
    record.datas = datas;
    // Neither colour nor price may give away what an unappraised herb is worth.
    if (record.is(item_type::wupin, wupin_id::unappraised_herb) && record.contains_data(item_key::true_rank)) {
        record.rank = item_rank::none;
        record.price = {};
    }
}

void store(bag& into, const ref<item>& record, int num) {
    record->num = record->can_add ? num : 1;
    // A stackable record goes in once with the whole count; otherwise 3 pieces become three clones
    // of count 1, each free to change on its own.
    for (int stored = 0; stored < num; stored += record->num) into.items.push_back(clone(record));
    into.process_bag_space();
}

}  // namespace

void bag::add_item(item_type type, int id, int num, item_rank rank, const std::optional<item_datas>& datas) {
    if (num < 0) return;
    const ref<item> record = item::get_item_by_id(type, id);
    // Settled before the stack is looked up, where none would match a stack of any rank.
    if (rank == item_rank::none) rank = record->rank;
    if (num == 0) num = 1;

    if (const ref<item> stack = record->can_add ? get_item(type, id, rank) : nullptr) {
        stack->num = saturating_add(stack->num, num);
    } else {
        set_rank_and_price(*record, rank);
        // Comes after the pricing, because an unappraised herb must lose the rank and price just
        // set.
        if (datas) set_named_values(*record, *datas);
        store(*this, record, num);
    }

    if (!master || !master->is_player()) return;
    if (const auto hook = value_or(quest_hooks, type)) hook({*this, id, rank, is_players_work(datas)});
}

void bag::add_item(ref<item> i) {
    if (i->num == 0) i->num = 1;
    add_item(i->type, i->id, i->num, i->rank, i->can_add ? std::nullopt : std::optional(i->datas));
}

void bag::add_item_no_process(ref<item> i) {
    if (i->num == 0) i->num = 1;
    // The newcomer goes last, so in an overfull bag it is the first to drop, unless it is equipped
    // or takes no slot.
    items.push_back(i);
    process_bag_space();
}

}  // namespace qingya
