/*
 * Keeps one tile for each combatant standing on a side and arranges the tiles in centred rows.
 * update_tiles() compares the tiles with the battle's list, lets the fallen fade, adds the
 * newcomers and then lays out all that remain, since a change in number can change the scale of
 * every tile.
 */
#include "screens/battle/battle_side.hpp"

#include <algorithm>

#include "combat/fight_plane.hpp"

namespace qingya {
namespace {

int fitting(double room, double size) { return static_cast<int>(room / size); }

// Summons know no limit, so past the usual steps the tiles go on shrinking.
double scale_for(int count, ui::rect box) {
    // In a side of 1060 by 600, tiles of 200 by 300 fit 3 times at scale 1.5, 5 * 2 = 10 times at
    // 1 and 8 * 3 = 24 times at 0.66.
    const auto holds_all = [&](double scale) {
        return fitting(box.w, fighter_tile::cell.x * scale) * fitting(box.h, fighter_tile::cell.y * scale) >= count;
    };
    constexpr double close_up = 1.5;
    if (holds_all(close_up)) return close_up;
    double scale = holds_all(1) ? 1 : holds_all(0.66) ? 0.66 : 0.5;
    while (!holds_all(scale)) scale *= 0.8;
    return scale;
}

}  // namespace

battle_side::battle_side(bool is_player, inspector inspect) : is_player_(is_player), inspect_(std::move(inspect)) {}

fighter_tile* battle_side::tile_of(const ref<fight_block>& block) const {
    const auto found = std::ranges::find(tiles_, block, &fighter_tile::block);
    return found == tiles_.end() ? nullptr : *found;
}

void battle_side::remove_tiles() {
    tiles_.clear();
    clear();
}

void battle_side::update_tiles() {
    const std::vector<ref<fight_block>>& standing = battle().side(is_player_);
    std::erase_if(tiles_, [&](fighter_tile* tile) {
        if (contains(standing, tile->block())) return false;
        // The tile leaves tiles_ at once but stays on screen until its fade ends, so the new
        // layout and tile_of() already pass it over.
        tile->fade_out();
        return true;
    });
    for (const ref<fight_block>& block : standing) {
        if (tile_of(block)) continue;
        tiles_.push_back(&add<fighter_tile>(block));
        tiles_.back()->set_on_press([this, block] { inspect_(block->fc); });
    }
    reset_fc_scale();
}

// In rows of even length, in the middle of the side.
void battle_side::reset_fc_scale() {
    const int count = count_of(tiles_);
    if (count == 0) return;
    const double scale = scale_for(count, bounds());
    const ui::point cell = fighter_tile::cell * scale;
    // Both divisions round up. Seven tiles at scale 1, five to a row at most, make 6 / 5 + 1 = 2
    // rows and 6 / 2 + 1 = 4 columns: four tiles above three, not five above two.
    const int rows = (count - 1) / fitting(width(), cell.x) + 1;
    const int columns = (count - 1) / rows + 1;
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        const int in_row = std::min(columns, count - row * columns);
        tiles_[index]->set_scale(scale);
        // Half the row's own length is taken off, so a shorter last row is centred too: with cells
        // 200 wide, four tiles start 400 left of the centre and three start 300 left.
        tiles_[index]->move_to(bounds().center() +
                               ui::point{(index % columns - in_row / 2.0) * cell.x, (row - rows / 2.0) * cell.y});
    }
}

}  // namespace qingya
