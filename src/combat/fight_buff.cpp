/*
 * Carries out what battle statuses do, choosing the effect by id. The add and remove hooks are a
 * pair that scales the holder's numbers and scales them back, while the start and end hooks act
 * around a turn and timed statuses act from their own tick counter. Damage goes through the
 * holder's or target's hit handling first, and only then is the log entry written, because the
 * summary quotes what got through. The statuses keep their state in value0 and value1, whose
 * meaning depends on the id.
 */
#include "combat/fight_buff.hpp"

#include <algorithm>

#include "combat/fight_character.hpp"
#include "combat/fight_plane.hpp"
#include "combat/fight_targets.hpp"
#include "combat/skill.hpp"
#include "combat/skill_system.hpp"
#include "core/character.hpp"
#include "core/ids/event.hpp"
#include "core/ids/fight_buff.hpp"
#include "core/ids/method.hpp"
#include "core/ids/skill.hpp"
#include "core/textasset_datas.hpp"
#include "platform/numbers.hpp"
#include "platform/text.hpp"

namespace qingya {
namespace {

using namespace fight_tool;

// Multiplies the gauge value that the holder must reach, so 100 becomes 105 and its turns come
// later.
constexpr float web_slowing = 1.05f;

// Never 0, so that it can be undone.
float weakened_share(const fight_buff& status) { return 1 - 0.1f * std::min(status.value0, 9.f); }

// Logs what a status did, followed by the lines of its hit.
void report(const std::string& summary, fight_lines details) {
    // The summary is known only after the hit has added its own lines, yet it has to lead the
    // entry, hence the insertion at the front.
    details.insert(details.begin(), summary);
    process_fight_info(details);
}

// Marks the hit as coming from a status. Burn and poison use it; the web, golden wheel and wind
// hits are built without it and keep the default type.
pain_info status_damage(float amount, element e) {
    pain_info hit(amount, e);
    hit.type = pain_type::buff;
    return hit;
}

// Needs a living attacker that holds the drain skill; otherwise the web only slows. With 1000
// maximum hit points the hit starts at 50, and if 40 gets through, the spider is healed by 20.
void drain_through_web(const fight_buff& web) {
    const ref<fight_character> spider = web.attacker;
    const ref<skill> drain = spider && !spider->is_dead() ? spider->find_skill(skill_ids::web_drain) : nullptr;
    if (!drain || battle().fight_id == event_id::beast_hunt) return;
    fight_lines lines;
    pain_info hit(web.master->max_hp * 0.05f, element::strength);
    // This overwrites hit.pain with the damage that got through, so the healing has to be worked
    // out afterwards.
    web.master->all_pain_process(hit, spider, lines);
    const float healed = spider->recovery_hp_process(hit.pain * 0.5f);
    report(spider->_name() + "触发" + drain->_name() + "效果：对" + web.master->_name() + "造成" +
               hit.get_pain_string() + "伤害并回复自身" + process_pain_num(healed, element::wood) + "生命",
           lines);
}

// Takes a tenth of the current hit points, not of the maximum, so the damage shrinks as the holder
// weakens: 1000 gives a hit of 100, and 900 gives one of 90.
void burn(const fight_buff& status) {
    fight_lines lines;
    pain_info hit = status_damage(status.master->hp * 0.1f, element::fire);
    status.master->all_pain_process(hit, status.source(), lines);
    report(status.master->_name() + "因为烧伤受到" + hit.get_pain_string() + "伤害", lines);
}

// Kills once value0 exceeds the remaining hit points; at equality the holder lives on. The killer
// passed on is null when nobody applied the status.
void succumb_to_plague(const fight_buff& status) {
    if (status.value0 <= status.master->hp) return;
    battle().update_fight_info(status.master->_name() + "因为疫毒导致无法战斗");
    status.master->dead(status.attacker);
}

// The target is drawn from the holder's opponents, but the strike is made in the name of the
// status's source. Without an opponent nothing happens.
void roll_golden_wheel(const fight_buff& status) {
    const ref<fight_character> target = random_opponent(*status.master);
    if (!target) return;
    fight_lines lines;
    const std::string result = strike(*status.source(), *target, {status.value0, element::gold}, lines);
    report(status.master->_name() + "发动耀金车轮效果对" + target->_name() + result, lines);
}

// start_run clears value1, so a nonzero value here was set since then and holds the release back.
// Three stacks at rank 2 give a hit of 3 * 100 * 2 = 600 on the opponents. Clearing value0
// afterwards keeps the same stacks from being released twice.
void release_wind(fight_buff& status) {
    const bool was_renewed = status.value1 != 0;
    if (status.value0 <= 0 || was_renewed) return;
    pain_info hit(status.value0 * 100 * status.master->base_character->max_rank(), element::strength);
    hit.is_pojia = true;
    fight_lines lines = {status.master->_name() + "的吞风对敌方全体造成伤害"};
    strike_opponents(*status.master, hit, lines);
    status.value0 = 0;
    process_fight_info(lines);
}

void regenerate(const fight_buff& status) {
    const float healed = status.master->recovery_hp_process(status.value0);
    battle().update_fight_info(status.master->_name() + "因为" + status.name + "回复" +
                               process_pain_num(healed, element::wood, 1) + "生命");
}

// The victim's own method weakens the hit and the poisoner's strengthens it, both before the hit
// is taken.
void suffer_poison(const fight_buff& status) {
    const ref<fight_character> victim = status.master;
    const ref<fight_character> poisoner = status.source();
    fight_lines lines;
    pain_info hit = status_damage(status.value0, element::poison);
    if (const int level = victim->method_level(method_id::poison_spider)) {
        // Level 1 gives 10% and level 3 gives 20%; reaching the maximum level adds a further 5%.
        const float share = 0.1f + 0.05f * (level - 1) + (level >= skill_system::max_level ? 0.05f : 0);
        hit.change_pain(-share);
        lines.push_back(
            text::format("{0}因为{1}使得受到的伤害减少{2}%", victim->_name(), victim->method()->_name(), share * 100));
    }
    // Poison that nobody laid is made no stronger by the victim's own method.
    if (const int level = status.attacker ? poisoner->method_level(method_id::poison_spider) : 0) {
        // At level 3 this passes 0.06, which the log line shows as 6%.
        hit.change_pain(0.02f * level);
        lines.push_back(text::format("{0}因为{1}的{2}使得受到的伤害增加{3}%", victim->_name(), poisoner->_name(),
                                     poisoner->method()->_name(), 2 * level));
    }
    victim->all_pain_process(hit, poisoner, lines);
    report(victim->_name() + "因为" + status.name + "受到" + hit.get_pain_string() + "伤害", lines);
}

}  // namespace

fight_buff fight_buff::get_buff_data_by_id(int id) { return textasset_datas::record<fight_buff>("fight_buff", id); }

int fight_buff::get_ceng() const { return to_int(value0); }

// The description holds the literal words value0 and value1 as placeholders. Blazing shows five
// times its value0, so 3 stacks read as 15.
std::string fight_buff::get_info() const {
    const float shown = id == fight_buff_id::blazing ? value0 * 5 : value0;
    return text::replace_all(text::replace_all(info, "value0", text::number(shown)), "value1", text::number(value1));
}

ref<fight_character> fight_buff::source() const { return attacker ? attacker : master; }

// Weakened with a value0 of 3 leaves 70% of both attacks, and from 9 upwards 10%. The share is
// computed afresh on removal, so value0 must then be what it was here.
void fight_buff::add_run() {
    if (id == fight_buff_id::web) master->gauge_max() *= web_slowing;
    if (id == fight_buff_id::weakened) {
        master->strength_attack *= weakened_share(*this);
        master->magic_attack *= weakened_share(*this);
    }
}

void fight_buff::start_run() {
    if (id == fight_buff_id::web) drain_through_web(*this);
    if (id == fight_buff_id::swallowed_wind) value1 = 0;
}

void fight_buff::end_run() {
    if (id == fight_buff_id::burn) burn(*this);
    if (id == fight_buff_id::plague) succumb_to_plague(*this);
    if (id == fight_buff_id::golden_wheel) roll_golden_wheel(*this);
    if (id == fight_buff_id::swallowed_wind) release_wind(*this);
}

// Divides by the same factors that add_run multiplied by, so it must run once for each add_run.
void fight_buff::remove_run() {
    if (id == fight_buff_id::web) master->gauge_max() /= web_slowing;
    if (id == fight_buff_id::weakened) {
        master->strength_attack /= weakened_share(*this);
        master->magic_attack /= weakened_share(*this);
    }
}

void fight_time_buff::run() {
    timer += tick_seconds;
    const bool is_quickened = id == fight_buff_id::poison && source()->contains_skill(skill_ids::quick_venom);
    // Ten ticks summed as floats may fall a hair short of a second.
    if (timer + tick_seconds / 2 < (is_quickened ? 0.9f : 1)) return;
    // Subtracting a second instead of zeroing the timer carries the rounding remainder into the
    // next count, so it does not build up as drift.
    timer -= 1;
    if (id == fight_buff_id::regeneration) regenerate(*this);
    if (id == fight_buff_id::poison) suffer_poison(*this);
}

}  // namespace qingya
