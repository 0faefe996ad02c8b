/*
 * Turns calls on the panel_view interface into calls on the actual screens. Requests to open
 * something go through screen(), while updates and hiding go through shown_screen() and do nothing
 * when it returns null. Callers thus need not know which panels are open.
 */
#include "activities/estate_care.hpp"
#include "screens/main/game_manager.hpp"
#include "screens/main/links.hpp"
#include "screens/panels/character_plane.hpp"
#include "screens/panels/creat_food_plane.hpp"
#include "screens/panels/creat_item_plane.hpp"
#include "screens/panels/fulu_creat_plane.hpp"
#include "screens/panels/home_plane.hpp"
#include "screens/panels/liandan_plane.hpp"
#include "screens/panels/paimai_plane.hpp"
#include "screens/panels/store_plane.hpp"
#include "world/data_manager.hpp"

namespace qingya {
namespace {

class panels_relay final : public panel_view {
    void update_character_plane() override {
        if (auto* sheet = shown_screen<character_plane>()) sheet->display_character(game().player);
    }

    // The three screens are tested separately, so each one that is shown gets refreshed.
    void update_jiaohu() override {
        if (auto* sheet = shown_screen<character_plane>()) sheet->refresh();
        if (auto* counter = shown_screen<store_plane>()) counter->refresh();
        if (auto* estate = shown_screen<home_plane>()) estate->refresh();
    }

    void hide_character_plane() override {
        if (auto* sheet = shown_screen<character_plane>()) sheet->close();
    }

    void start_store(shop which) override { screen<store_plane>().start_store(which); }

    void start_paimai() override { screen<paimai_plane>().start_paimai(); }

    void open_liandan_plane() override { screen<liandan_plane>().open_liandan_plane(); }

    void open_creat_item_plane(const std::vector<material>& recipes) override {
        screen<creat_item_plane>().start_plane(recipes);
    }

    void open_creat_food() override { screen<creat_food_plane>().open_creat_food(); }

    void open_fulu_plane(int fulu_id) override { screen<fulu_creat_plane>().open_plane(fulu_id); }

    void display_home() override { screen<home_plane>().display_home(); }

    void update_home() override {
        auto* estate = shown_screen<home_plane>();
        // Returning here also skips put_stone_wood_gold(), which runs only while the home screen
        // is shown, and before the refresh so that its effect is drawn.
        if (!estate) return;
        estate_care::put_stone_wood_gold();
        estate->refresh();
    }
};

}  // namespace

// The relay is created on the first call and lasts until the program ends, so the returned
// reference can be kept.
panel_view& panels_link() {
    static panels_relay relay;
    return relay;
}

}  // namespace qingya
