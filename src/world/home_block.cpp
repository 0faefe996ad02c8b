/*
 * Names the land of a plot, works out what may be built on it and keeps its stock of raw material.
 * The stock lives among the plot's named numbers, and both ways of changing it pass through
 * set_stock, which holds it at 0 or above.
 */
#include "world/home_block.hpp"

#include <algorithm>

#include "core/character.hpp"
#include "world/data_manager.hpp"

namespace qingya {
namespace {

// The spelling is part of the data: a stock stored under this key is no longer found if it
// changes.
const std::string stock_key = "resouce";

}  // namespace

std::string home_block::get_home_block_name(block_type type) {
    switch (type) {
        case block_type::gold: return "金石之地";
        case block_type::wood: return "丰裕之地";
        case block_type::water: return "富水之地";
        case block_type::fire: return "熔火之地";
        case block_type::ground: return "土石之地";
        default: return "普通地块";
    }
}

std::string home_block::get_block_name() const { return get_home_block_name(type); }

std::vector<home_build> home_block::get_can_build_list() const {
    // A limit left at `none`, or an empty limit_id, lets any plot pass. limit_id is compared with
    // what stands on the plot now, so it can describe upgrades.
    auto allowed = filter(home_build::get_all_list(), [this](const home_build& plan) {
        return plan.can_creat && (plan.limit_team == team_type::none || plan.limit_team == game().player->team) &&
               (plan.limit_type == block_type::none || plan.limit_type == type) &&
               (plan.limit_id.empty() || contains(plan.limit_id, build.id));
    });
    // Later records of the catalogue come first in the list.
    std::ranges::reverse(allowed);
    return allowed;
}

float home_block::stock() const { return get_data(stock_key); }

// Taking 50 from a stock of 30 leaves 0, not -20.
void home_block::set_stock(float amount) { set_data(stock_key, std::max(amount, 0.f)); }

void home_block::change_stock(float amount) { set_stock(stock() + amount); }

}  // namespace qingya
