/*
 * Holds the game scene's layers and connects the game's code to its screens for as long as the
 * scene lives. The constructor sets up the layers and links, start then brings in the session and
 * the first screens, and the destructor leaves the session and unhooks the links. Code elsewhere
 * reaches the scene through one shared pointer, so only one may exist at a time.
 */
#include "screens/main/game_manager.hpp"

#include <stdexcept>

#include "activities/game_session.hpp"
#include "platform/log.hpp"
#include "screens/main/creation_backdrop.hpp"
#include "screens/main/links.hpp"
#include "screens/main/message_log.hpp"
#include "screens/main/season_backdrop.hpp"
#include "screens/main/set_name_plane.hpp"
#include "screens/main/status_plane.hpp"
#include "screens/main/tupo_plane.hpp"
#include "screens/map/map_plane.hpp"
#include "screens/panels/home_plane.hpp"
#include "screens/panels/liandan_plane.hpp"
#include "screens/panels/paimai_plane.hpp"
#include "ui/schedule.hpp"

namespace qingya {
namespace {

game_manager* live_scene = nullptr;

// Screens with elaborate pictures are made in spare time, so that those are painted before anybody opens them.
template <class... Screens>
void make_ahead(game_manager& scene) {
    (ui::schedule::in_spare_time(scene, [&scene] { return scene.get<Screens>(), false; }), ...);
}

}  // namespace

game_manager::game_manager() : node(ui::canvas_area) {
    // One node for each layer value from 0 up to and including pickers, added in that order.
    for (int depth = 0; depth <= static_cast<int>(layer::pickers); ++depth) add<ui::node>(ui::canvas_area);
    live_scene = this;
    attached_screens().main_screen = &main_screen_link();
    attached_screens().panels = &panels_link();
    attached_screens().battle = &battle_link();
}

game_manager::~game_manager() {
    // Runs first, while the links and live_scene still work, and guarded, because an exception
    // leaving a destructor ends the program.
    guarded(game_session::leave_game);
    attached_screens().main_screen = nullptr;
    attached_screens().panels = nullptr;
    attached_screens().battle = nullptr;
    live_scene = nullptr;
}

bool game_manager::exists() { return live_scene != nullptr; }

game_manager& game_manager::instance() {
    if (!live_scene) throw std::logic_error("the game scene is not loaded");
    return *live_scene;
}

void game_manager::start() {
    get<season_backdrop>();
    get<message_log>();
    const bool is_new_game = game_session::game_start();
    get<status_plane>().red_point_start();
    // Each type becomes a task of its own, so the screens need not all be built in one go.
    make_ahead<map_plane, home_plane, liandan_plane, paimai_plane, tupo_plane>(*this);
    if (!is_new_game) return;
    get<creation_backdrop>();
    get<set_name_plane>().open();
}

}  // namespace qingya
