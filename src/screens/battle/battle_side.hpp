#pragma once

#include "screens/battle/fighter_tile.hpp"

namespace qingya {

// The tiles of one side, as large as their number allows.
class battle_side : public ui::node {
public:
    using inspector = std::function<void(ref<fight_character>)>;

    battle_side(bool is_player, inspector inspect);

    // Adds tiles for those who have joined, and lets those of the fallen go.
    void update_tiles();
    void remove_tiles();
    const std::vector<fighter_tile*>& tiles() const { return tiles_; }
    // Null when the combatant has no tile here.
    fighter_tile* tile_of(const ref<fight_block>& block) const;

private:
    void reset_fc_scale();

    bool is_player_;
    inspector inspect_;
    std::vector<fighter_tile*> tiles_;
};

}  // namespace qingya
