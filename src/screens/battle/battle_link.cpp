#include "platform/log.hpp"
#include "screens/main/game_manager.hpp"
#include "screens/main/links.hpp"

namespace qingya {
namespace {

class battle_relay final : public battle_view {
    void open_battle() override { log_error("no screen for open_battle"); }

    void close_battle() override { log_error("no screen for close_battle"); }

    void update_tiles() override {}
    void update_battle_log() override {}
    void add_pain_num(ref<fight_block>, const std::string&, color, bool) override {}
};

}  // namespace

battle_view& battle_link() {
    static battle_relay relay;
    return relay;
}

}  // namespace qingya
