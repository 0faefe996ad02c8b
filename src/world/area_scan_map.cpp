/*
 * Supplies exploration areas from a shared table and carries out what happens during a run:
 * finding herbs, handing out purses and losing a fight. A run works on its own copy of a record,
 * whose depth and herb limits steer the herb draws and the purse's worth.
 */
#include "world/area_scan_map.hpp"

#include <algorithm>
#include <cmath>

#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/data_keys.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/items.hpp"
#include "core/textasset_datas.hpp"
#include "platform/numbers.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"

namespace qingya {
namespace {

const std::vector<area_scan_map>& table() { return textasset_datas::records<area_scan_map>("area_scan_map"); }

// The highest rank is tried first; each rank above the lowest is half as likely as the one below it.
int draw_herb_rank(const area_scan_map& area) {
    std::vector<int> ranks;
    for (const auto& [rank, left] : area.lingbao_limit)
        if (left > 0) ranks.push_back(rank);
    std::ranges::sort(ranks);
    // Throws when no rank is left, so the limits must be set before herbs are drawn.
    const int lowest = ranks.at(0);
    for (auto rank = ranks.rbegin(); *rank != lowest; ++rank)
        if (rng::chance(std::ldexp(area.now_depth * 0.1f, lowest - *rank))) return *rank;
    return lowest;
}

}  // namespace

ref<area_scan_map> area_scan_map::get_list_by_id(int id) {
    const auto found = std::ranges::find(table(), id, &area_scan_map::target_id);
    if (found == table().end()) return nullptr;
    // The copy keeps the run's changes out of the table.
    return make_ref<area_scan_map>(*found);
}

std::vector<int> area_scan_map::get_maoxian_list() {
    std::vector<int> places;
    for (const area_scan_map& area : table())
        if (!area.name.empty()) places.push_back(area.target_id);
    return places;
}

// Depth 3 reads index 2; a depth beyond the list throws.
float area_scan_map::now_enemy_power() const { return base_enemy_power.at(std::max(now_depth, 1) - 1); }

void area_scan_map::get_lingbao(int num) {
    for (int found = 0; found < num; ++found) {
        const int rank = draw_herb_rank(*this);
        ++lingbao_list[rank];
        // The lowest rank is not counted down, so it stays available as the fallback.
        if (rank != to_int(lingbao_range.x)) --lingbao_limit[rank];
    }
}

void area_scan_map::give_purse() const {
    // A strength of 500 gives about 40 to 60; the worth is at least 1.
    const int copper = to_int(rng::between(0.8f, 1.2f) * now_enemy_power() * 0.1f);
    player_bag().add_item(item_type::wupin, wupin_id::purse, 1, item_rank::none,
                          item_datas{{item_key::use_value, std::max(copper, 1)}});
}

void area_scan_map::fight_fail_run(std::vector<std::tuple<bool, std::string, std::string>>& list) {
    const std::string lost_herbs = lingbao_list.empty() ? "" : ",慌乱间你收集的灵宝也丢失了";
    list.emplace_back(
        false,
        text::format("你不敌妖物的攻势只能仓皇而逃,不知逃了多久才摆脱妖物的追击{0}......(本次探索消耗{1}行动力)",
                     lost_herbs, ac_point),
        "");
    game().player->remove_buff(buff_id::temple_blessing);
    game().em->clear_all_event();
    // Paid last, since this may run time on; the blessing and the queued events are gone by then.
    game().remove_ac_point(ac_point);
}

}  // namespace qingya
