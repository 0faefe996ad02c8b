/*
 * Keeps the set of unlocked places and moves the player between them. A place counts as unlocked
 * through its entry in a region list of `big_map_data`, while its state lives in a record in
 * `place_entitys`; unlock_map and remove_place change both together. move_to_place checks the
 * entry events, charges for the journey and only then sets the new place. Journey costs come from
 * the distance between areas, not between single places.
 */
#include "world/map_tool.hpp"

#include <array>
#include <cmath>

#include "combat/skill_system.hpp"
#include "core/character.hpp"
#include "core/ids/method.hpp"
#include "core/ids/place.hpp"
#include "core/ids/task.hpp"
#include "core/messages.hpp"
#include "core/screens.hpp"
#include "platform/numbers.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "world/area_scan_map.hpp"
#include "world/data_manager.hpp"
#include "world/map_area_info.hpp"
#include "world/map_info.hpp"
#include "world/place_entity.hpp"

namespace qingya::map_tool {
namespace {

// Indexed by map_type, and searched the other way by get_zhou_type, so the order must match the
// enum.
constexpr std::array zhou_names = {"中州", "岚州", "云州", "浅州", "轩州", "虹州", "月州", "启州", "宁州", "东海"};

constexpr float cost_per_distance = 0.25f;
constexpr float sword_flight_factor = 0.85f;

float distance(doubles a, doubles b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

void pay_for_journey(int destination) {
    // Read first: the months that the payment may pass can change the world.
    const std::string from = map_info::get(game().now_place).color_name();
    const std::string to = game().place_entitys.at(destination)->_name();
    const int cost = get_move_cost(game().now_place, destination, true);
    game().remove_ac_point(cost);
    const std::string spent = cost > 0 ? text::format("(在路上花费了{0}行动力)", cost) : "";
    game_tips::update_text("你从" + from + "移动到了" + to + spent, tips_type::character);
}

}  // namespace

void unlock_map(int id) {
    const map_info place = map_info::get(id);
    // Comes before the test for a known place, so the task advances even if the estate's place is
    // already in its region.
    if (id == place_id::estate) game().tam->advance_if_held(task_id::get_estate);

    std::vector<int>& region = game().big_map_data.at(static_cast<int>(place.zhou));
    if (contains(region, id)) return;
    region.push_back(id);
    start_pe(id);
    game_tips::update_text(get_zhou_name(place.zhou) + "解锁新的地图：" + place.color_name(), tips_type::map);
    main_screen().start_map_ui();
}

void remove_place(int id) {
    game().place_entitys.erase(id);
    // The place is looked for in every region, so its region need not be known.
    for (std::vector<int>& region : game().big_map_data) remove_first(region, id);
    main_screen().start_map_ui();
    main_screen().update_ez_place_button();
}

void move_to_place(int place, bool cost_ac, bool open_place_ac) {
    if (place == game().now_place) return;
    // The destination must have a record, or the lookup fails. Going to the place where the player
    // already is returns above, with no cost and no entry event.
    game().place_entitys.at(place)->check_enter_triger();
    game().now_zhou = get_place_zhou(place);
    // Must run before set_place: the cost is measured from `now_place`, and with the destination
    // already set it would be 0.
    if (cost_ac) pay_for_journey(place);
    game().set_place(place, open_place_ac);
    main_screen().update_place_text();
    main_screen().update_ez_place_button();
}

int get_move_cost(int start, int end, bool is_text) {
    const int from = map_info::get(start).area;
    const int to = map_info::get(end).area;
    // Travel within one area is free, and so is any journey to or from a place without an area.
    if (from == to || from == area_id::none || to == area_id::none) return 0;
    const float way = distance(map_area_info::get(from).position, map_area_info::get(to).position);
    const int cost = to_int(way * cost_per_distance);

    const ref<character> player = game().player;
    // The discount needs the flying sword as the current skill and no mount. Areas 240 and 320
    // apart on the two axes are 400 away, which costs 100, or 85 with the discount.
    if (player->now_skill_system != method_id::flying_sword || player->mounts) return cost;
    if (is_text) player->tell("触发" + player->find_now_skill_system()->_name() + "效果：移动行动力消耗-15%");
    return to_int(cost * sword_flight_factor);
}

map_type get_place_zhou(int place) {
    const auto& regions = game().big_map_data;
    for (int zhou = 0; zhou < count_of(regions); ++zhou)
        if (contains(regions.at(zhou), place)) return static_cast<map_type>(zhou);
    return map_type::zhongzhou;
}

std::string get_zhou_name(map_type zhou) {
    // A negative value turns into a huge index here, so the range test below sends it to the first
    // name too.
    const auto index = static_cast<std::size_t>(zhou);
    return zhou_names.at(index < zhou_names.size() ? index : 0);
}

map_type get_zhou_type(const std::string& name) {
    for (std::size_t index = 0; index < zhou_names.size(); ++index)
        if (name == zhou_names.at(index)) return static_cast<map_type>(index);
    return map_type::zhongzhou;
}

std::vector<int> get_maoxian_list(bool is_remove_no_map) {
    std::vector<int> places = area_scan_map::get_maoxian_list();
    if (is_remove_no_map) std::erase_if(places, [](int id) { return !contains(game().place_entitys, id); });
    return places;
}

doubles get_random_triangle_point(doubles a, doubles b, doubles c) {
    float u = rng::value();
    float v = rng::value();
    if (u + v >= 1) {
        u = 1 - u;
        v = 1 - v;
    }
    // The three weights add up to 1, which keeps the point inside the triangle. With u = 0.75 and
    // v = 0.5 the fold gives 0.25 and 0.5, so s is 0.5 and the weights are 0.5, 0.25 and 0.25.
    const float s = std::sqrt(u);
    const auto mix = [=](float at_a, float at_b, float at_c) {
        return (1 - s) * at_a + s * (1 - v) * at_b + s * v * at_c;
    };
    return {mix(a.x, b.x, c.x), mix(a.y, b.y, c.y)};
}

}  // namespace qingya::map_tool
