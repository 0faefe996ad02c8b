#pragma once

#include "combat/fight_block.hpp"
#include "screens/battle/tile_meter.hpp"
#include "ui/ui.hpp"

namespace qingya {

// One combatant: emblem, name, hit points, qi, gauge and statuses.
class fighter_tile : public ui::node {
public:
    static constexpr ui::point cell{200, 300};

    explicit fighter_tile(ref<fight_block> block);

    const ref<fight_block>& block() const { return block_; }
    // Shows the combatant as it is now.
    void refresh();
    // The number of its line in the target list; 0 for none.
    void mark_as_target(int number);
    void fade_out();

private:
    void add_emblem();
    void lunge();

    ref<fight_block> block_;
    ui::node& body_;
    ui::node* glow_ = nullptr;
    ui::label *name_ = nullptr, *hp_text_ = nullptr, *statuses_ = nullptr;
    tile_meter *hp_ = nullptr, *mp_ = nullptr, *gauge_ = nullptr;
    ui::medallion* target_number_ = nullptr;
    int turns_seen_ = 0;
};

}  // namespace qingya
