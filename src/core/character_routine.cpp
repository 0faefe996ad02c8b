/*
 * Drives what a character does unprompted: using an item from the bag, moving to another place and
 * carrying out weighted random actions. The three are separate entry points that don't call each
 * other. For the actions, ac_run hands each table of ac_group to run_by_dc, which has
 * process_ac_group turn weights into shares, draws one action and runs it through character_ac.
 */
#include <algorithm>
#include <tuple>

#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/character_ac.hpp"
#include "core/ids/place.hpp"
#include "core/item.hpp"
#include "platform/random.hpp"
#include "world/data_manager.hpp"
#include "world/place_entity.hpp"

namespace qingya {
namespace {

// The sea, which is the last region, is never wandered to.
constexpr int inland_regions = 9;

// Compares with what is worn of the same type. A worn item of equal rank is enough to say no, and
// with nothing of that type worn any equipment passes.
bool is_better_equipment(const ref<character>& c, const item& candidate) {
    const auto is_worn_and_as_good = [&](const ref<item>& i) { return i->is_equip(c) && i->rank >= candidate.rank; };
    return candidate.is_equipment() && !any_of(c->this_bag->get_range_by_type(candidate.type), is_worn_and_as_good);
}

// -1 when there is nowhere else to go.
int draw_destination(int from) {
    const auto& regions = game().big_map_data;
    const auto is_destination = [from](int place) { return place != place_id::estate && place != from; };
    bool any = false;
    // The loop below redraws until it hits a valid place, so this scan first makes sure that one
    // exists; otherwise it would never end.
    for (int region = 0; region < inland_regions; ++region) any = any || any_of(regions.at(region), is_destination);
    while (any) {
        // Drawing the region before the place shares out the chances by region, not by number of
        // places.
        const auto& places = regions.at(rng::range(0, inland_regions));
        if (places.empty()) continue;
        if (const int place = rng::pick(places); is_destination(place)) return place;
    }
    return -1;
}

}  // namespace

void character::use_item_run() {
    auto wanted = filter(this_bag->get_list(), [this](const ref<item>& i) {
        return i->can_use && i->income != item_income::bad && i->type != item_type::book && !is_dislike(i->gt) &&
               (is_like(i->gt) || is_better_equipment(self(), *i));
    });
    // Tuples compare rank first, and good income breaks a tie between equal ranks.
    const auto best = std::ranges::max_element(
        wanted, {}, [](const ref<item>& i) { return std::tuple(i->rank, i->income == item_income::good); });
    if (best != wanted.end()) (*best)->use_item(self(), 1);
}

void character::move_run() {
    // The decrement sits last in the chain, so the timer stands still for partners and for
    // characters who can't move.
    if (!can_move || is_partner() || --move_timer != 0) return;
    const int destination = draw_destination(place);
    if (destination == -1) return;
    place = destination;
    add_near_list("到达" + game().place_entitys.at(place)->_name());
}

void character::ac_run() {
    for (const auto& table : ac_group) run_by_dc(table);
}

void character::run_by_dc(const routine_table& table) {
    if (table.empty()) return;
    const auto shares = process_ac_group(table);
    const float drawn = rng::value();
    // The first action is the fallback for a drawn action of -1, for weights that sum to 0, and
    // for shares whose rounded sum falls just short of the draw.
    int chosen = table.begin()->first;
    float reached = 0;
    std::size_t index = 0;
    // Weights 1 and 3 give shares 0.25 and 0.75; a draw of 0.6 passes the first and stops at the
    // second, where the sum reaches 1.
    for (const auto& [action, weight] : table) {
        reached += shares.at(index++);
        if (reached < drawn) continue;
        if (action != -1) chosen = action;
        break;
    }
    character_ac(chosen, self()).run();
}

// Shares follow the table's iteration order, which run_by_dc relies on when it pairs them by
// index.
std::vector<float> character::process_ac_group(const routine_table& table) {
    float total = 0;
    for (const auto& [action, weight] : table) total += weight;
    std::vector<float> shares;
    for (const auto& [action, weight] : table) shares.push_back(total > 0 ? weight / total : 0);
    return shares;
}

}  // namespace qingya
