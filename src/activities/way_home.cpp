/*
 * Opens the estate at once if the player is there, and otherwise asks first, quoting the cost in
 * action points. The journey itself runs only as the dialog's sure callback, after visit has
 * returned.
 */
#include "activities/way_home.hpp"

#include "activities/action_menu.hpp"
#include "core/ids/place.hpp"
#include "core/messages.hpp"
#include "core/scene_state.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/home.hpp"
#include "world/map_tool.hpp"

namespace qingya::way_home {
namespace {

void travel() {
    map_tool::move_to_place(place_id::estate, true, false);
    // The journey can end the player's life, and then the home panel must stay closed.
    if (!scene().life_ended) panels().display_home();
}

}  // namespace

void visit() {
    if (!game().has_estate()) return global_tips::tips("你还没有家园,先去建立一个家园吧");
    if (game().now_place == place_id::estate) return panels().display_home();
    if (!action_menu::check_can_move()) return;
    const int cost = map_tool::get_move_cost(game().now_place, place_id::estate, false);
    dialogs().ask({.title_text = "返回家园",
                   .text = text::format("你当前不在家园,是否需要回到家园？预计花费{0}行动力", cost),
                   .sure = travel,
                   .cancle_text = "再想想"});
}

}  // namespace qingya::way_home
