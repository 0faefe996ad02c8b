/*
 * Keeps the table of boats and the player's dealings with them at sea. The lookups read a boat's
 * durability, texts and price by id; `boat_list_start` gathers the sea events the player qualifies
 * for now, and `cost_boat_life` wears the boat down until it is lost.
 */
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/ids/event.hpp"
#include "core/ids/talent.hpp"
#include "events/event_entity.hpp"
#include "platform/numbers.hpp"
#include "world/data_manager.hpp"

namespace qingya {
namespace {

struct boat {
    const char* name;
    const char* info;
    int life;
    int silver;
    int copper;
};

// A boat's id is its index here, so reordering the rows would change which boat an id means.
constexpr std::array<boat, 7> boats{{
    {"木舟", "轻巧便捷的木舟,是初出茅庐之人的首选,虽小巧却也能在海上自如穿梭。", 100, 0, 500},
    {"巨舟", "相比于木舟较为巨大的船只,其坚固性不是一般木舟可比的。", 1000, 10, 0},
    {"画舫",
     "雕花精美的画舫,与其说是航行使用更不如说出海游玩更适合一些[每次触发航海事件时,队伍伙伴好感+1,耐久损害+50%]", 2000,
     50, 0},
    {"木舸", "九州江海中的常见交通工具,能够承载更多的人员与货物。", 3000, 100, 0},
    {"趸船", "趸船在江海中以其稳固著称,常用于长途旅行和大宗货物的运输。", 4000, 250, 0},
    {"舸舰", "巨大的船舰,舸舰在江海中以其宏伟和强大的承载能力闻名。", 5000, 500, 0},
    {"楼船", "最为壮观的船只,楼船上下三层,足以举办盛大的宴会,是富家子弟游历四海时的最佳选择。", 7000, 700, 0},
}};
constexpr int wooden_boat = 0;

// An id outside the table reads as the wooden boat, so the lookups never fail.
const boat& boat_of(int id) { return boats.at(id >= 0 && id < std::ssize(boats) ? id : wooden_boat); }

bool carries_fish(const character& c) {
    return any_of(c.this_bag->get_range_by_type(item_type::food_mate),
                  [](const ref<item>& food) { return contains(food->gt, gift_type::fish); });
}

}  // namespace

int data_manager::get_boat_max_life(int id) { return boat_of(id).life; }

std::pair<std::string, std::string> data_manager::get_boat_info(int id) { return {boat_of(id).name, boat_of(id).info}; }

money data_manager::get_boat_price(int id) { return money(0, boat_of(id).silver, boat_of(id).copper); }

void data_manager::boat_list_start(bool) {
    using namespace event_id;
    const int realm = player->max_rank();
    const auto is_new = [this](int id) { return !contains(event_history, id); };

    // Assigning replaces the earlier list, so repeated calls do not pile up events.
    boat_list = {sea_storm, sea_reef,       sea_calm,  sea_driftwood, sea_merchant,
                 sea_glow,  sea_meditation, sea_catch, sea_fever};
    if (!partners.empty()) boat_list.push_back(sea_companion);
    if (!player->this_bag->get_no_read_book().empty()) boat_list.push_back(sea_reading);
    if (realm >= 2) boat_list.push_back(black_sea_bird);
    if (realm >= 3) boat_list.push_back(sea_monster);
    for (const int once : {sea_mirage, fish_men, mermaid_song, sea_ghost_ship}) {
        // These leave the list once they are in the event history.
        if (is_new(once)) boat_list.push_back(once);
    }
    if (realm >= 3 && is_new(flower_island)) boat_list.push_back(flower_island);
    if (carries_fish(*player)) {
        // The first meeting is offered until it is in the history, and the repeat encounter from
        // then on. Without fish neither appears.
        boat_list.push_back(is_new(friendly_sea_monster_met) ? friendly_sea_monster_met : friendly_sea_monster);
    }
}

void data_manager::cost_boat_life(int value, event_entity* ee) {
    if (player->has_talent(talent_id::sailor)) value = to_int(static_cast<float>(value) * 0.75f);
    // Both factors can apply, one after the other: for a sailor on the pleasure boat, 80 becomes
    // 60 and then 90.
    if (boat_id == pleasure_boat) value = to_int(static_cast<float>(value) * 1.5f);
    boat_life -= value;
    // Reaching exactly 0 already loses the boat.
    if (boat_life > 0) return;
    // The boat is given up before the shipwreck event runs, so that event finds the player without
    // one. When `ee` is null the boat is lost all the same, but no event follows.
    boat_id = no_boat;
    xiulianing = false;
    if (!ee) return;
    ee->set_event(event_id::shipwreck);
    ee->event_process();
}

}  // namespace qingya
