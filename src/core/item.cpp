/*
 * Reads item records out of the data tables, keeps their named float values, orders them by rank
 * and checks the materials for a talisman. A lookup goes from the item type to a table name and
 * then to a row, and the breakthrough talisman is altered on its way out to suit the current
 * player.
 */
#include "core/item.hpp"

#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/data_keys.hpp"
#include "core/element_tool.hpp"
#include "core/ids/items.hpp"
#include "core/messages.hpp"
#include "core/power_rank.hpp"
#include "core/textasset_datas.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"

namespace qingya {

namespace {

// The breakthrough talisman is drawn for the one who will use it.
void fit_to_player(item& talisman) {
    // Tables can be read before a game is loaded; the talisman then keeps the element and rank of
    // its table row.
    if (!data_manager::data || !game().player) return;
    const ref<character> player = game().player;
    const element main = player->main_element();
    // Strength is not one of the five qi, so a player who leads in it gets a ground talisman.
    const element bound = main == element::strength ? element::ground : main;
    if (contains(element_tool::five_qi, bound)) talisman.set_data(item_key::element, static_cast<float>(bound));
    const ref<power_rank> track = player->get_power_rank(pr_type::yaocang);
    talisman.rank = static_cast<item_rank>(track ? track->rank : 0);
}

}  // namespace

const std::vector<int> item::dis_use_fulu = {fulu_id::ghost_ward, fulu_id::breakthrough};

std::string item::table_name(item_type type) { return enum_name(type); }

ref<item> item::get_item_by_id(item_type type, int id) {
    const auto record = textasset_datas::record<ref<item>>(table_name(type), id);
    // Writes into the record, which is sound because the lookup yields a copy and not the table's
    // own row.
    if (record->is(item_type::fulu, fulu_id::breakthrough)) fit_to_player(*record);
    return record;
}

std::vector<ref<item>> item::get_item_all_list(item_type type) {
    std::vector<ref<item>> list;
    for (const ref<item>& record : textasset_datas::records<ref<item>>(table_name(type))) {
        // The first row without a name ends the list, so a named row placed after it would not be
        // returned.
        if (record->name.empty()) break;
        list.push_back(clone(record));
    }
    return list;
}

void item::set_data(const std::string& n, float v) { datas[n] = v; }

float item::get_data(const std::string& n) const { return value_or(datas, n); }

float item::use_value() const { return get_data(item_key::use_value); }

bool item::contains_data(const std::string& n) const { return contains(datas, n); }

void item::remove_data(const std::string& n) { datas.erase(n); }

void item::sort_item_by_rank(std::vector<ref<item>>& list) {
    // The sort is stable: items of equal rank keep the order they had.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->rank > b->rank; });
}

bool item::can_lianzhi_fulu(ref<character> c, int id) {
    const ref<item> talisman = get_item_by_id(item_type::fulu, id);
    // The rank number is also the amount of sand: a talisman of rank 3 takes 3 sand and one sheet
    // of rank 3 paper. Nothing is consumed here.
    const int sand = static_cast<int>(talisman->rank);
    if (c->this_bag->contains_item(item_type::wupin, wupin_id::talisman_sand, sand) &&
        c->this_bag->contains_item(item_type::wupin, wupin_id::talisman_paper, 1, talisman->rank))
        return true;

    item paper;
    paper.name = "符纸";
    paper.rank = talisman->rank;
    global_tips::tips(
        text::format("材料不足,无法炼制{0},炼制需要：{1}*1,符砂*{2}", talisman->_name(), paper._name(), sand));
    return false;
}

}  // namespace qingya
