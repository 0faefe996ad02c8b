/*
 * Keeps a running list of claims on bag entries and compares it with the bag only when asked, so
 * the answer follows what the player holds at that moment. Claims are made first, are_covered then
 * tells whether the bag can meet them together, and consume takes the pieces out.
 */
#include "activities/ingredient_claims.hpp"

#include "activities/inventory.hpp"
#include "core/bag.hpp"
#include "core/character.hpp"
#include "world/data_manager.hpp"

namespace qingya {

ingredient_claims::ingredient_claims(const std::vector<ref<item>>& placed) {
    for (const ref<item>& entry : without_gaps(placed)) add(entry, 1);
}

// Each ingredient is looked up without regard to earlier claims, so two may land on the same
// entry. With 5 pieces and two claims of 3, both lookups succeed, but 5 - 3 - 3 = -1 and the final
// check fails. After a failure the claims made so far remain.
bool ingredient_claims::add_from_bag(const std::vector<material>& ingredients) {
    for (const material& ingredient : ingredients) {
        const ref<item> entry = best_entry(ingredient);
        if (!entry) return false;
        add(entry, ingredient.num);
    }
    return are_covered();
}

int ingredient_claims::left_of(const ref<item>& entry) const {
    int left = inventory::holds(player_bag(), entry) ? entry->num : 0;
    for (const auto& [claimed, num] : claims_)
        if (claimed == entry) left -= num;
    return left;
}

bool ingredient_claims::are_covered() const {
    return !any_of(claims_, [this](const auto& claim) { return left_of(claim.first) < 0; });
}

std::vector<ref<item>> ingredient_claims::spare_herbs() const {
    return filter(player_bag().get_range_by_type(item_type::lingbao),
                  [this](const ref<item>& herb) { return left_of(herb) > 0; });
}

void ingredient_claims::consume() const {
    // Takes what was claimed without checking again, so are_covered should have been true just
    // before.
    for (const auto& [entry, num] : claims_) player_bag().lower_entry(entry, num);
}

ref<item> ingredient_claims::best_entry(const material& ingredient) {
    const ref<item> enough =
        find_first(player_bag().get_all_item(ingredient.type, ingredient.id), [&](const ref<item>& e) {
            return e->num >= ingredient.num && (ingredient.rank == item_rank::none || e->rank == ingredient.rank);
        });
    return enough ? enough : player_bag().get_item(ingredient.type, ingredient.id, ingredient.rank);
}

item_rank ingredient_claims::mean_rank(const std::vector<ref<item>>& placed) {
    const std::vector<ref<item>> entries = without_gaps(placed);
    int sum = 0;
    for (const ref<item>& entry : entries) sum += static_cast<int>(entry->rank);
    // Ranks 1, 2 and 2 sum to 5, and 5 / 3 gives 1. The empty case must be caught before the
    // division.
    return entries.empty() ? item_rank::none : static_cast<item_rank>(sum / count_of(entries));
}

std::vector<ref<item>> ingredient_claims::without_gaps(const std::vector<ref<item>>& placed) {
    return filter(placed, [](const ref<item>& entry) { return entry != nullptr; });
}

}  // namespace qingya
