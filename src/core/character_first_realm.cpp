/*
 * Plays out what awaits the player on entering realms two to five. first_tupo() picks one handler
 * by temp_max_rank. The second and fifth realms bring news and a new map, the third turns
 * elemental techniques into masteries, and the fourth queues two events. Most of this lands in the
 * shared game state whatever character the call is made on, so it belongs to the player's
 * character alone.
 */
#include "combat/skill.hpp"
#include "core/character.hpp"
#include "core/combo.hpp"
#include "core/ids/combo.hpp"
#include "core/ids/event.hpp"
#include "core/ids/method.hpp"
#include "core/ids/place.hpp"
#include "core/ids/skill.hpp"
#include "core/ids/talent.hpp"
#include "core/talent.hpp"
#include "world/data_manager.hpp"
#include "world/event_manager.hpp"
#include "world/good.hpp"
#include "world/place_entity.hpp"

namespace qingya {
namespace {

// A place that is not in the game counts as offering nothing.
bool offers(int place, int event) {
    const auto entity = value_or(game().place_entitys, place);
    return entity && ac_event::contains(entity->ac_list, event);
}

// The price is in copper, the last of the three parts of money.
void sell_map(int place, map_type region, int copper) {
    game().map_store.push_back(good::map_good(place, money(0, 0, copper), static_cast<int>(region)));
}

void reach_second_realm(character& player) {
    game().add_random_event(event_id::dead_physician, static_cast<int>(map_type::xuanzhou));
    tell_later(
        "你听说山海司本部内院有一个紧急公告在发布,前段时间还听其他同道说起过那位绘制灵力地图的老者有新的适合二阶修士的灵力地图在售卖.有空的话不妨去山海司本部内院看看吧。");
    sell_map(place_id::water_marsh, map_type::xuanzhou, 60);
    // The urgent notice is left out while the hunting notice is up at the same place.
    if (!offers(place_id::shanhai_office, event_id::hunting_notice)) {
        ac_event::add_map(place_id::shanhai_office, "紧急公告", event_id::urgent_notice, 10, true);
    }
    if (player.has_combo(combo_id::street_boss)) {
        tell_later(
            "在你成功突破之时也是你与几个小弟道别之日,那日你们在月适楼喝得天昏地暗,烂醉如泥。忆起往昔无不落泪,可惜你执意要走修行之路,你的这几个小弟确是平平无奇的普通人,你们终究不是一条路上的,不如就此别过......");
    }
    // Takes the drinking method, and the second test keeps the visit from being added again when
    // it is already on offer.
    if (player.find_skill_system_by_id(method_id::drinking) &&
        !offers(place_id::winery, event_id::winery_master_visit)) {
        ac_event::add_map(place_id::winery, "拜访酒蘸甲", event_id::winery_master_visit, 40, true);
        game().em->add_event(event_id::winery_visit_hint);
    }
}

// Both are skill ids. upgrade() hands over the mastery and needs the technique just for its name
// in the message.
struct skill_upgrade {
    int technique;
    int mastery;
};

// In the order of the element talents.
constexpr skill_upgrade element_upgrades[] = {
    {skill_ids::gold_technique, skill_ids::gold_mastery},     {skill_ids::wood_technique, skill_ids::wood_mastery},
    {skill_ids::water_technique, skill_ids::water_mastery},   {skill_ids::fire_technique, skill_ids::fire_mastery},
    {skill_ids::ground_technique, skill_ids::ground_mastery},
};

void upgrade(character& player, const std::string& reason, skill_upgrade skills) {
    player.add_skill_library(skills.mastery);
    player.tell(reason + skill::get_skill_by_id(skills.technique)->_name() + "升阶为" +
                skill::get_skill_by_id(skills.mastery)->_name());
}

// A template because talents and combos are different types; all it needs from either is a name.
template <class Trait>
std::string thanks_to(const Trait& trait) {
    return "因为" + trait.name + "的效果你融会贯通,";
}

// The sources are checked one after another and can add up, except that the poison body shuts out
// the plague body.
void reach_third_realm(character& player) {
    for (int root = talent_id::gold_root; root <= talent_id::ground_root; ++root) {
        // The talent's number is used directly as the index, so gold_root has to be 0 and the rows
        // must keep the order of the talents up to ground_root.
        if (player.has_talent(root)) upgrade(player, thanks_to(talent::get_by_id(root)), element_upgrades[root]);
    }
    if (player.has_combo(combo_id::poison_body)) {
        upgrade(player, thanks_to(combo::get_list_by_id(combo_id::poison_body)),
                {skill_ids::poison_technique, skill_ids::poison_mastery});
    } else if (player.has_combo(combo_id::plague_body)) {
        upgrade(player, thanks_to(combo::get_list_by_id(combo_id::plague_body)),
                {skill_ids::plague_technique, skill_ids::plague_mastery});
    }
    if (player.has_talent(talent_id::five_elements)) {
        for (const auto& skills : element_upgrades) upgrade(player, "因为五灵体的效果你融会贯通,", skills);
    }
}

void reach_fourth_realm() {
    game().em->add_event(event_id::scaled_beast_news);
    game().em->add_event(event_id::garuda_rumour);
}

void reach_fifth_realm() {
    tell_later("你听说山海司本部内院有一个紧急公告在发布,此外听说绘图老者那里又有新的地图了,有时间的话不妨去看看吧。");
    sell_map(place_id::haunted_wilds, map_type::qianzhou, 100);
    // Indexed by the event id, so setting it again writes to the same entry.
    game().task_list[event_id::mechanical_beast_offer] = "上古机关";
}

}  // namespace

// Other ranks bring nothing. The last two handlers take no character because they touch just the
// game.
void character::first_tupo() {
    switch (temp_max_rank) {
        case 2: return reach_second_realm(*this);
        case 3: return reach_third_realm(*this);
        case 4: return reach_fourth_realm();
        case 5: return reach_fifth_realm();
        default: return;
    }
}

}  // namespace qingya
