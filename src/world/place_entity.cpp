/*
 * Keeps the state of one place: its actions, the events waiting for a visit, and the great beast
 * that may live there. The beast is null when there is none; run_beast rolls for one each month,
 * ages it and removes it, while set_beast installs one with full health and a full timer. Rumours
 * and partings go to the hunt log.
 */
#include "world/place_entity.hpp"

#include <algorithm>
#include <utility>

#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/ids/beast.hpp"
#include "core/ids/event.hpp"
#include "core/ids/place.hpp"
#include "core/ids/talent.hpp"
#include "core/messages.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/map_info.hpp"
#include "world/map_tool.hpp"

namespace qingya {
namespace {

constexpr float new_beast_chance = 0.2f;
constexpr float monthly_recovery = 0.05f;

void log_hunt(const std::string& line) { game_tips::update_text(line, tips_type::hunt); }

void recover(hugebeast& beast) {
    if (beast.state == hunt_state::dead || beast.now_hp >= beast.max_hp) return;
    beast.now_hp += monthly_recovery * beast.max_hp;
    log_hunt("通过先前布置在" + beast.name + "周围的监视法阵你发现它在缓慢恢复生命");
}

std::string parting_line(const hugebeast& beast, const std::string& place) {
    if (beast.state == hunt_state::dead) return beast.name + "的尸体已经彻底腐烂消失";
    if (beast.state == hunt_state::hunt) return "不知什么原因你发现" + place + "的" + beast.name + "消失了";
    return "据说" + place + "里不同寻常的踪迹不知什么原因不再出现了";
}

}  // namespace

place_entity::place_entity() : this_bag(make_ref<bag>()) {}

std::string place_entity::_name() const { return map_info::coloured(name); }

void place_entity::run_remove(int i) {
    if (!contains(trigger_remove, i)) return;
    remove_event_by_id(i);
    // One mark is used up with the action, so the same event offered here later stays unless it is
    // marked again.
    remove_first(trigger_remove, i);
}

void place_entity::remove_event_by_id(int id) {
    const auto action = std::ranges::find(ac_list, id, &ac_event::event_id);
    if (action != ac_list.end()) ac_list.erase(action);
}

void place_entity::check_enter_triger() {
    // The list is emptied before the loop starts, so an event queued while these are handed over
    // waits for the next visit instead of disturbing the loop.
    for (const int event : std::exchange(enter_triger, {})) game().em->add_event(event, true);
}

void place_entity::run_beast() {
    if (text::contains(name, "城")) return;
    if (!beast) {
        if (!rng::chance(new_beast_chance)) return;
        if (const auto candidates = get_hugebeast_list(); !candidates.empty()) set_beast(rng::pick(candidates));
        return;
    }
    // A beast with can_update off does not age. Otherwise, with a timer of 3, the third monthly
    // call brings it to 0 and the beast leaves in that same call, dead or alive.
    if (beast->can_update) --beast->timer;
    recover(*beast);
    if (beast->timer > 0) return;
    log_hunt(parting_line(*beast, _name()));
    beast = nullptr;
}

void place_entity::set_beast(int id) {
    beast = hugebeast::get_list_by_id(id);
    beast->now_hp = beast->max_hp;
    beast->timer = beast->during;
    if (game().player->has_talent(talent_id::hunter)) ++beast->gather_time;
    if (map_tool::get_place_zhou(this->id) == game().now_zhou)
        log_hunt("你听到有人说起在" + _name() + "发现了一些不同寻常的踪迹");
}

std::vector<int> place_entity::get_hugebeast_list() const {
    if (id == place_id::lost_forest) return {beast_id::giant_tree, beast_id::boar_king};
    std::vector<int> candidates;
    if (id == place_id::windy_valley) candidates.push_back(beast_id::boar_king);
    // Without the news event the wasteland has no candidates, so a successful roll in run_beast
    // still brings nothing there.
    if ((id == place_id::windy_valley || id == place_id::wasteland) &&
        contains(game().event_history, event_id::scaled_beast_news))
        candidates.push_back(beast_id::scaled_beast);
    return candidates;
}

}  // namespace qingya
