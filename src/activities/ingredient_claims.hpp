#pragma once

#include <utility>
#include <vector>

#include "core/item.hpp"

namespace qingya {

// Pieces of the player's bag entries that are set aside for something to be made. Entries count by identity, so one
// that is claimed twice must cover both claims, and one that has left the bag covers nothing.
class ingredient_claims {
public:
    ingredient_claims() = default;
    // One piece for every time that an entry is listed; null stands for an empty position.
    explicit ingredient_claims(const std::vector<ref<item>>& placed);

    void add(const ref<item>& entry, int num) { claims_.emplace_back(entry, num); }
    // Claims each ingredient from the first entry that holds enough of it. False if there is none for some.
    bool add_from_bag(const std::vector<material>& ingredients);

    bool are_covered() const;
    // The player's herbs of which a piece is still unclaimed, in bag order.
    std::vector<ref<item>> spare_herbs() const;
    void consume() const;

    // The first entry that holds enough of the ingredient; failing that, the first that holds any, or null.
    static ref<item> best_entry(const material& ingredient);
    // Rounded down; `none` when nothing is placed.
    static item_rank mean_rank(const std::vector<ref<item>>& placed);
    static std::vector<ref<item>> without_gaps(const std::vector<ref<item>>& placed);

private:
    int left_of(const ref<item>& entry) const;

    std::vector<std::pair<ref<item>, int>> claims_;
};

}  // namespace qingya
