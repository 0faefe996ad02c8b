#include "platform/log.hpp"
#include "screens/main/game_manager.hpp"
#include "screens/main/links.hpp"

namespace qingya {
namespace {

class main_screen_relay final : public main_screen_view {
    void update_time_text() override {}

    void update_hp_mp_slider() override {}

    void update_power_slider() override {}

    void update_player_money() override {}

    void update_place_text() override {}

    void update_task_tips() override {}

    void update_ez_place_button() override {}

    void start_map_ui() override {}

    void open_ac_plane() override { log_error("no screen for open_ac_plane"); }

    void update_ac_plane() override {}

    void open_power_rank_up_plane() override { log_error("no screen for open_power_rank_up_plane"); }

    void update_event_window() override { log_error("no screen for update_event_window"); }

    void update_talk() override { log_error("no screen for update_talk"); }
};

}  // namespace

main_screen_view& main_screen_link() {
    static main_screen_relay relay;
    return relay;
}

}  // namespace qingya
