/*
 * Passes each request the rules make through main_screen_view to the screen that answers it. The
 * relay keeps no state and looks the screen up on every call. Through screen<> a missing screen is
 * made first, while shown_screen<> reaches only one that is already showing. The six status
 * notices all end in the same request for a full redraw of the status rim.
 */
#include "screens/main/ac_plane.hpp"
#include "screens/main/ez_place_plane.hpp"
#include "screens/main/game_manager.hpp"
#include "screens/main/links.hpp"
#include "screens/main/power_rank_up_plane.hpp"
#include "screens/main/status_plane.hpp"
#include "screens/main/task_plane.hpp"
#include "screens/main/tupo_plane.hpp"
#include "screens/map/map_plane.hpp"
#include "screens/story/event_window.hpp"
#include "screens/story/talk_plane.hpp"

namespace qingya {
namespace {

class main_screen_relay final : public main_screen_view {
    void update_time_text() override { screen<status_plane>().update(); }

    void update_hp_mp_slider() override { screen<status_plane>().update(); }

    void update_power_slider() override { screen<status_plane>().update(); }

    void update_player_money() override { screen<status_plane>().update(); }

    void update_place_text() override { screen<status_plane>().update(); }

    void update_task_tips() override { screen<status_plane>().update(); }

    void update_ez_place_button() override { screen<ez_place_plane>().update_ez_place_button(); }

    // A map that is hidden or was never made is left alone.
    void start_map_ui() override {
        if (auto* map = shown_screen<map_plane>()) map->start_map_ui();
    }

    void open_ac_plane() override { screen<ac_plane>().open_ac_plane(); }

    // Each of these four can show figures that have just changed, so each one on show is rebuilt,
    // and none is made or opened for it.
    void update_ac_plane() override {
        if (auto* menu = shown_screen<ac_plane>()) menu->refresh();
        if (auto* tracks = shown_screen<power_rank_up_plane>()) tracks->refresh();
        if (auto* preparation = shown_screen<tupo_plane>()) preparation->refresh();
        if (auto* quests = shown_screen<task_plane>()) quests->refresh();
    }

    void open_power_rank_up_plane() override { screen<power_rank_up_plane>().open_power_rank_up_plane(); }

    void update_event_window() override {
        screen<event_window>().update();
        // A script may have changed anything.
        screen<status_plane>().update();
    }

    void update_talk() override { screen<talk_plane>().update(); }
};

}  // namespace

// The relay is made at the first call and lasts until the program ends, so the reference may be
// kept.
main_screen_view& main_screen_link() {
    static main_screen_relay relay;
    return relay;
}

}  // namespace qingya
