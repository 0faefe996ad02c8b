// Gaining, finding and losing battle statuses. What each one does is in fight_buff.cpp.

#include <algorithm>

#include "combat/fight_character.hpp"
#include "combat/fight_plane.hpp"
#include "combat/skill.hpp"
#include "combat/skill_system.hpp"
#include "core/character.hpp"
#include "core/ids/fight_buff.hpp"
#include "core/ids/method.hpp"
#include "core/ids/skill.hpp"
#include "platform/numbers.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"

namespace qingya {
namespace {

// Counts value0, not layers. A layer of trickle from add_buff_12 is worth 2, so the limit is
// reached at ten of them.
constexpr float max_terrain_stacks = 20;
constexpr float max_blazing_stacks = 5;
constexpr float lingering_seconds = 3;

template <class Status>
ref<Status> find_by_id(const std::vector<ref<Status>>& statuses, int id) {
    return find_first(statuses, [id](const ref<Status>& each) { return each->id == id; });
}

// hp above hp_cap() is lost as damage from the attacker. With 100 hp and a cap of 90, the holder
// loses 10 and an attacker with blood_soul_shield gains 10 gangqi. The excess is measured before
// the loss, as it could not be measured afterwards.
void bleed_to_cap(fight_character& holder, const ref<fight_character>& attacker) {
    const float excess = holder.hp - holder.hp_cap();
    if (excess <= 0) return;
    holder.change_hp(-excess, attacker);
    if (!attacker || !attacker->contains_skill(skill_ids::blood_soul_shield)) return;
    attacker->gangqi += excess;
    battle().update_fight_info(
        text::format("{0}触发御体血魂效果：获得{1}罡气", attacker->_name(), text::fixed(excess, 2)));
}

// Merges a repeated gain into the status already held. Statuses without a case here keep their old
// value; for them only the attacker and the duration are renewed.
void stack_onto(fight_buff& held, float added) {
    const float sum = held.value0 + added;
    switch (held.id) {
        case fight_buff_id::qi_burst: held.value0 = std::max(held.value0, added); break;
        case fight_buff_id::plague:
        case fight_buff_id::molten_gold: held.value0 = sum; break;
        case fight_buff_id::weeping_blood:
            // The new total is stored before bleed_to_cap, so hp_cap() is read with the stacks
            // already in place.
            held.value0 = sum;
            bleed_to_cap(*held.master, held.attacker);
            break;
        case fight_buff_id::swallowed_wind:
            held.value0 = sum;
            held.value1 = 10;  // Renewed this turn.
            break;
        case fight_buff_id::rugged:
        case fight_buff_id::trickle: held.value0 = std::min(sum, max_terrain_stacks); break;
        case fight_buff_id::drunk:
            // The limit is 5 for each rank: at rank 2, 8 held and 4 added give 10, not 12. The
            // result is never below 1.
            held.value0 = std::max(1.f, std::min(sum, 5.f * held.master->base_character->max_rank()));
            break;
        case fight_buff_id::blazing: held.value0 = std::min(sum, max_blazing_stacks); break;
        default: break;
    }
}

// A status is held at most once for each id. A repeat changes the held one and does not call
// add_run again; that happens only on the first gain.
void add_round_status(fight_character& holder, fight_buff fresh, int rounds) {
    if (const ref<fight_buff> held = holder.find_buff(fresh.id)) {
        held->attacker = fresh.attacker;
        // is_add chooses between prolonging and restarting the duration. The sum saturates because
        // a status may already have a very long duration, which plain addition could overflow.
        held->during = fresh.is_add ? saturating_add(held->during, rounds) : rounds;
        return stack_onto(*held, fresh.value0);
    }
    fresh.during = rounds;
    // A first gain does not go through stack_onto, so the limit on blazing is applied here as
    // well.
    if (fresh.id == fight_buff_id::blazing) fresh.value0 = std::clamp(fresh.value0, 0.f, max_blazing_stacks);
    holder.buff_list.push_back(make_ref<fight_buff>(std::move(fresh)));
    // fresh has been moved from, so the run goes through the stored status, which is already in
    // the list at that moment.
    holder.buff_list.back()->add_run();
}

// The counterpart of add_round_status for statuses measured in seconds. Only poison adds up its
// value on a repeat; others keep the first value and have their time renewed.
void add_time_status(fight_character& holder, const fight_buff& fresh, float seconds) {
    if (const ref<fight_time_buff> held = holder.find_time_buff(fresh.id)) {
        held->attacker = fresh.attacker;
        held->seconds = fresh.is_add ? held->seconds + seconds : seconds;
        if (fresh.id == fight_buff_id::poison) held->value0 += fresh.value0;
        return;
    }
    holder.time_buff_list.push_back(make_ref<fight_time_buff>(fresh));
    holder.time_buff_list.back()->seconds = seconds;
}

// Called for every gain of rugged, not just the first. The skills add up: a holder of the first
// two gains 4030 gangqi each time.
void raise_earth_shields(fight_character& holder, fight_lines& lines) {
    constexpr std::pair<int, float> shields[] = {{skill_ids::earth_shield, 30},
                                                 {skill_ids::greater_earth_shield, 4000},
                                                 {skill_ids::supreme_earth_shield, 250000}};
    for (const auto& [id, amount] : shields) {
        const ref<skill> sk = holder.find_skill(id);
        if (!sk) continue;
        holder.gangqi += amount;
        lines.push_back(text::format("{0}触发{1}效果：罡气+{2}", holder._name(), sk->_name(), amount));
    }
}

void swell_trickle(fight_character& holder, const ref<fight_character>& attacker, float during, fight_lines& lines) {
    // The chances sum to less than 1, so the chain of further gains dies out.
    constexpr std::pair<int, float> chances[] = {
        {skill_ids::trickle, 0.1f}, {skill_ids::greater_trickle, 0.2f}, {skill_ids::supreme_trickle, 0.3f}};
    for (const auto& [id, chance] : chances) {
        const ref<skill> sk = holder.find_skill(id);
        // Each skill is rolled separately. A success goes through add_buff and so returns to this
        // function with fresh rolls.
        if (!sk || !rng::chance(chance)) continue;
        holder.add_buff(lines, fight_buff_id::trickle, attacker, during, 2);
        lines.push_back(holder._name() + "触发" + sk->_name() + "效果：额外获得一层涓流效果");
    }
}

}  // namespace

// The one entry through which the add_ functions below pass. The id's data decides whether during
// means seconds or rounds, and which list takes the status.
void fight_character::add_buff(fight_lines& lines, int id, ref<fight_character> attacker, float during, float value0,
                               float value1) {
    fight_buff fresh = fight_buff::get_buff_data_by_id(id);
    // Immunity stops only statuses that are not gains, and does so before anything has changed.
    if (!fresh.is_gain && contains_skill(skill_ids::status_immunity)) return;
    fresh.value0 = value0;
    fresh.value1 = value1;
    fresh.master = self();
    fresh.attacker = attacker;
    if (fresh.is_time) {
        add_time_status(*this, fresh, during);
    } else {
        add_round_status(*this, std::move(fresh), to_int(during));
    }
    // These reactions come after the status is stored, and they follow repeated gains as well as
    // first ones.
    if (id == fight_buff_id::rugged) raise_earth_shields(*this, lines);
    if (id == fight_buff_id::trickle) swell_trickle(*this, attacker, during, lines);
}

void fight_character::add_buff_10(ref<fight_character> attacker, fight_lines& lines) {
    add_buff(lines, fight_buff_id::web, attacker, 3);
}

void fight_character::add_buff_11(ref<fight_character> attacker, int ceng, fight_lines& lines) {
    add_buff(lines, fight_buff_id::rugged, attacker, whole_battle, ceng);
}

// A layer counts as 2 in value0, so three layers pass 6. swell_trickle uses the same measure for
// its single extra layer.
void fight_character::add_buff_12(ref<fight_character> attacker, int ceng, fight_lines& lines) {
    add_buff(lines, fight_buff_id::trickle, attacker, whole_battle, 2.f * ceng);
}

void fight_character::add_buff_15(ref<fight_character> attacker, int ceng, fight_lines& lines) {
    add_buff(lines, fight_buff_id::ink, attacker, 5, ceng);
}

void fight_character::add_buff_16(ref<fight_character> attacker, int ceng, fight_lines& lines) {
    add_buff(lines, fight_buff_id::drunk, attacker, whole_battle, ceng);
}

void fight_character::add_buff_18(ref<fight_character> attacker, int ceng, fight_lines& lines) {
    add_buff(lines, fight_buff_id::blazing, attacker, 3, ceng);
}

// An amount of 0 or less leaves no status and no line. Repeated poison adds its amount to what is
// still at work.
void fight_character::add_poison_buff(ref<fight_character> attacker, float amount, fight_lines& lines) {
    if (amount <= 0) return;
    add_buff(lines, fight_buff_id::poison, attacker, lingering_seconds, amount);
    lines.push_back(_name() + "被叠加了" + fight_tool::process_pain_num(amount, element::poison) + "的毒效果");
}

void fight_character::add_lingyun_buff(ref<fight_character> attacker, float amount, fight_lines& lines) {
    if (amount <= 0) return;
    add_buff(lines, fight_buff_id::regeneration, attacker, lingering_seconds, amount);
    lines.push_back(_name() + "获得了" + fight_tool::process_pain_num(amount, element::poison) + "的灵韵效果");
}

ref<fight_buff> fight_character::find_buff(int id) const { return find_by_id(buff_list, id); }

ref<fight_time_buff> fight_character::find_time_buff(int id) const { return find_by_id(time_buff_list, id); }

// A missing status and one with value 0 both give 0, so a caller that must tell them apart needs
// find_buff.
float fight_character::buff_value(int id) const {
    const ref<fight_buff> status = find_buff(id);
    return status ? status->value0 : 0;
}

int fight_character::stacks(int id) const { return to_int(buff_value(id)); }

// The holder must have the drunk status, as the lookup is used without a check. At 0 the status
// stays in the list with no drink left.
void fight_character::spend_drink() {
    find_buff(fight_buff_id::drunk)->value0 -= 1;
    if (method_level(method_id::huanghu) < 5) return;
    change_all_value(1.005f);
    battle().update_fight_info(_name() + "触发" + method()->_name() + "效果：全属性增加0.5%");
}

// remove_run is not called here, unlike on expiry in process_buff_end_round. A caller that needs
// it has to call it first.
void fight_character::remove_buff(int id) { remove_first(buff_list, find_buff(id)); }

void fight_character::remove_time_buff(int id) { remove_first(time_buff_list, find_time_buff(id)); }

// Joins round and timed statuses. With is_limit_can_move false, can_move is ignored; with true,
// only statuses that can be moved are returned.
std::vector<ref<fight_buff>> fight_character::get_buff(bool is_gain, bool is_limit_can_move) const {
    std::vector<ref<fight_buff>> all = buff_list;
    all.insert(all.end(), time_buff_list.begin(), time_buff_list.end());
    return filter(all, [=](const ref<fight_buff>& each) {
        return each->is_gain == is_gain && (each->can_move || !is_limit_can_move);
    });
}

// A status that acts may add statuses, or cause a revival that clears them: the walks below go over copies.

bool fight_character::process_buff_start_round() {
    for (const ref<fight_buff>& status : std::vector(buff_list)) {
        // An earlier status may have killed the holder or removed this one, so both are checked
        // anew each time. A status gained during the walk is not in the copy and does not start
        // yet.
        if (!is_dead() && contains(buff_list, status)) status->start_run();
    }
    if (is_dead()) return false;
    // Checked after the statuses have run, so a stun gained from one of them already costs this
    // round.
    if (!find_buff(fight_buff_id::stun)) return true;
    battle().update_fight_info(_name() + "因为被眩晕无法行动");
    return false;
}

void fight_character::process_buff_end_round() {
    for (const ref<fight_buff>& status : std::vector(buff_list)) {
        if (is_dead() || !contains(buff_list, status)) continue;
        // The count drops before end_run, so a status in its last round still acts, with during at
        // 0.
        --status->during;
        status->end_run();
    }
    std::erase_if(buff_list, [](const ref<fight_buff>& status) {
        // remove_run is called from inside the erasure, while the list is being rearranged, so it
        // must not add or remove statuses itself.
        if (status->during <= 0) status->remove_run();
        return status->during <= 0;
    });
}

// Called once for each fixed step. Subtracting the tick instead of zeroing the timer carries the
// remainder over, so ticks do not drift. One call handles at most one tick.
void fight_character::process_time_buff() {
    buff_timer += frame_loop::fixed_step;
    if (buff_timer <= fight_time_buff::tick_seconds) return;
    buff_timer -= fight_time_buff::tick_seconds;
    for (const ref<fight_time_buff>& status : std::vector(time_buff_list)) {
        // Time passes for the dead too, but their statuses no longer act. As the time drops before
        // run(), the last tick still takes effect before the status is erased.
        status->seconds -= fight_time_buff::tick_seconds;
        if (!is_dead()) status->run();
    }
    std::erase_if(time_buff_list, [](const ref<fight_time_buff>& status) { return status->seconds <= 0; });
}

}  // namespace qingya
