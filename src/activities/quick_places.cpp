/*
 * Builds the row of quick buttons for the place where the player stands. Shops come first and
 * journeys within the same area follow, so when the row is cut to its limit the journeys are the
 * first to go. The checks on whether the player can act or move run on the click, not while the
 * list is built.
 */
#include "activities/quick_places.hpp"

#include "core/character.hpp"
#include "core/ids/event.hpp"
#include "core/ids/life_skill.hpp"
#include "core/ids/place.hpp"
#include "world/data_manager.hpp"
#include "world/map_info.hpp"
#include "world/map_tool.hpp"
#include "world/organization.hpp"
#include "world/place_entity.hpp"
#include "world/team.hpp"

namespace qingya::quick_places {
namespace {

void add_if_offered(action_list& list, const std::vector<ac_event>& offers, const std::string& name) {
    if (const ac_event* offer = ac_event::find(offers, name)) list.emplace_back(*offer);
}

action_list city_shops() {
    action_list list;
    // The flag is set when the smith's commission is handed in. The store is read on the click, so
    // later additions show up.
    if (game().can_zhizuo)
        list.emplace_back("铁匠铺", 0, [] { panels().open_creat_item_plane(game().shenjiang_store); });
    list.emplace_back("奇兵阁", 0, event_id::weapon_shop);
    list.emplace_back("灵卷坊", 0, event_id::method_shop);
    list.emplace_back("琳琅铺", 0, event_id::general_shop);
    for (const char* name : {"文渊斋", "玄宝阁"}) add_if_offered(list, game().now_stay_place()->ac_list, name);
    if (!game().player->contains_life_skill(life_skill_id::medicine))
        list.emplace_back("医馆", 0, event_id::learn_medicine);
    if (game().can_enter_paimai()) list.emplace_back("拍卖场", 30, event_id::auction_door);
    return list;
}

action_list shops() {
    action_list list = game().is_in_city() ? city_shops() : action_list();
    // Sect and faction offers appear only at their own seat, which need not lie in a city.
    if (const ref<team> sect = team::player_team(); sect && sect->get_place() == game().now_place) {
        for (const char* name : {"宗门商店", "宗门演武场"}) add_if_offered(list, game().team_ac_list, name);
    }
    if (const auto faction = organization::player_organization(); faction && faction->get_place() == game().now_place) {
        add_if_offered(list, game().organization_ac_list, "势力商店");
    }
    return list;
}

action_list journeys() {
    const int here = game().now_place;
    const int area = map_info::get(here).area;
    action_list list;
    // The map is stored by region, so one region is read and then narrowed to the current area.
    for (const int id : game().big_map_data.at(static_cast<int>(map_tool::get_place_zhou(here)))) {
        const map_info place = map_info::get(id);
        if (id == here || place.area != area) continue;
        list.emplace_back("前往" + place.name, 0, [id] {
            if (action_menu::check_can_move()) map_tool::move_to_place(id, true, false);
        });
    }
    return list;
}

}  // namespace

action_list buttons() {
    if (game().now_place == place_id::cliff_bottom) return {};
    action_list list;
    for (const offered_action& shop : shops()) {
        // The shop is copied into the callback because the list that it comes from is gone after
        // the loop. The wrapper itself has cost 0, and the shop's own cost is kept in cost_within.
        offered_action& guarded = list.emplace_back(shop.caption, 0, [shop] {
            if (action_menu::check_can_ac()) shop.take();
        });
        guarded.cost_within = shop.cost;
    }
    append(list, journeys());
    // The size test is needed, as begin() + max_buttons must not pass the end of a shorter list.
    if (count_of(list) > max_buttons) list.erase(list.begin() + max_buttons, list.end());
    return list;
}

}  // namespace qingya::quick_places
