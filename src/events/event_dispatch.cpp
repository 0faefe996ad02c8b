// What an event's id and type add to its record: the script, the tail and the inert buttons.
#include <algorithm>

#include "core/character.hpp"
#include "core/ids/event.hpp"
#include "core/ids/talent.hpp"
#include "core/messages.hpp"
#include "core/talent.hpp"
#include "events/event_entity.hpp"
#include "events/script_table.hpp"
#include "world/data_manager.hpp"
#include "world/organization.hpp"

namespace qingya {
namespace {

void please_partners_at_sea(const ref<character>& player) {
    const std::vector<ref<character>> partners = game().partners;
    if (game().boat_id != data_manager::pleasure_boat || partners.empty()) return;
    for (const auto& partner : partners) partner->change_heart_value(player, 1);
    game_tips::update_text("在画舫上航行你的伙伴们都很高兴(所有伙伴好感+1)", tips_type::character);
}

void learn_from_encounter(const ref<character>& player) {
    if (!player->has_talent(talent_id::wanderer)) return;
    player->change_power(5, element::none);
    game_tips::update_text(player->_name() + "触发" + talent::get_by_id(talent_id::wanderer).name + "效果:修为+5",
                           tips_type::character);
}

// The first of these opens at reputation level 3, and one more with each level after it.
std::vector<std::string> closed_escort_routes() {
    std::vector<std::string> routes = {"云州境内(势力声望不足)", "虹,中,岚三州(势力声望不足)",
                                       "月,宁,轩三州(势力声望不足)", "浅,启两州(势力声望不足)"};
    const auto agency = organization::find(organization_type::weisheng);
    if (!agency) return {};
    const int open = std::clamp(character::world_effect_level_of(agency->world_effect) - 2, 0, count_of(routes));
    routes.erase(routes.begin(), routes.begin() + open);
    return routes;
}

std::vector<std::string> closed_paths() {
    return {"报效朝廷[山海](未开放)", "侍奉正神[焚谷](未开放)", "驱魂役鬼[万鬼](未开放)", "钻研机关[神机](未开放)",
            "精研幻术[合欢](未开放)", "潜心修佛[辞尘](未开放)", "偏爱木修[万华](未开放)"};
}

}  // namespace

void event_entity::event_process() {
    if (const event_script script = script_table::find(this_event.id)) script(*this);
    if (!runs_tail) return;
    // A shipwreck swaps the record in the middle of a script, so the type is read only now.
    if (this_event.type == event_type::hanghai) please_partners_at_sea(player);
    if (this_event.type == event_type::random) learn_from_encounter(player);
}

void event_entity::up_button_event_process() {
    if (const event_script script = up_button_table::find(this_event.id)) script(*this);
}

void event_entity::creat_none_button() {
    if (this_event.id == event_id::escort_hall) inert_buttons = closed_escort_routes();
    if (this_event.id == event_id::path_choice) inert_buttons = closed_paths();
}

}  // namespace qingya
