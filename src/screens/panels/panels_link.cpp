#include "platform/log.hpp"
#include "screens/main/game_manager.hpp"
#include "screens/main/links.hpp"

namespace qingya {
namespace {

class panels_relay final : public panel_view {
    void update_character_plane() override {}

    void update_jiaohu() override {}

    void hide_character_plane() override {}

    void start_store(shop) override { log_error("no screen for start_store"); }

    void start_paimai() override { log_error("no screen for start_paimai"); }

    void open_liandan_plane() override { log_error("no screen for open_liandan_plane"); }

    void open_creat_item_plane(const std::vector<material>&) override { log_error("no screen for open_creat_item_plane"); }

    void open_fulu_plane(int) override { log_error("no screen for open_fulu_plane"); }

    void display_home() override { log_error("no screen for display_home"); }

    void update_home() override {}
};

}  // namespace

panel_view& panels_link() {
    static panels_relay relay;
    return relay;
}

}  // namespace qingya
