/*
 * Hands the battle's calls to the fight screen. Opening and closing go straight to it, while
 * changes to tiles, log and numbers are dropped when shown_screen() yields null.
 */
#include "screens/battle/fight_screen.hpp"
#include "screens/main/links.hpp"

namespace qingya {
namespace {

class battle_relay final : public battle_view {
    void open_battle() override { screen<fight_screen>().open(); }

    void close_battle() override { screen<fight_screen>().close(); }

    void update_tiles() override {
        if (auto* shown = shown_screen<fight_screen>()) shown->update_tiles();
    }

    void update_battle_log() override {
        if (auto* shown = shown_screen<fight_screen>()) shown->update_log();
    }

    void add_pain_num(ref<fight_block> tile, const std::string& text, color tint, bool is_crit) override {
        if (auto* shown = shown_screen<fight_screen>()) shown->add_pain_num(tile, text, tint, is_crit);
    }
};

}  // namespace

battle_view& battle_link() {
    // Built on the first call, then shared by all callers.
    static battle_relay relay;
    return relay;
}

}  // namespace qingya
