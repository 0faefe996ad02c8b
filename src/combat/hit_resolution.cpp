// The last stage of a hit: whether it lands, what it costs the defender, and all that it sets off.

#include <algorithm>

#include "combat/battle_keys.hpp"
#include "combat/fight_plane.hpp"
#include "combat/fight_targets.hpp"
#include "combat/hit_context.hpp"
#include "combat/skill_system.hpp"
#include "core/character.hpp"
#include "core/ids/event.hpp"
#include "core/ids/fight_buff.hpp"
#include "core/ids/items.hpp"
#include "core/ids/method.hpp"
#include "core/ids/skill.hpp"
#include "core/ids/talent.hpp"
#include "core/item.hpp"
#include "core/screens.hpp"
#include "platform/numbers.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"

namespace qingya {
namespace {

using namespace fight_tool;
using text::format;

// What a hit that was reduced to less than nothing still deals. Such a scratch sets little off.
constexpr float scratch = 0.1f;

// The five_elements talent counts as mastery of any element, whatever the combatant's main one.
bool masters_element(const fight_character& fc, element e) {
    return fc.e == e || fc.base_character->has_talent(talent_id::five_elements);
}

// Has to run before roll_critical, as it lowers the critical chance for every hit, not just for
// those of base_skill.
void hard_carapace(const hit_context& c) {
    const ref<skill> sk = c.defender.find_skill(skill_ids::hard_carapace);
    if (!sk) return;
    c.hit.crit_pro -= 0.5f;
    if (!c.hit.has_class(skill_class::base_skill)) return;
    c.hit.pain = 0;
    c.say("触发" + sk->_name() + "效果：该伤害无效");
}

bool roll_critical(const hit_context& c) {
    // The chance can be negative here: 0.3 less the 0.5 of hard_carapace is -0.2, which skips the
    // roll.
    if (c.hit.crit_pro <= 0 || !rng::chance(c.hit.crit_pro)) return false;
    c.change(1, "该伤害造成了暴击");
    return true;
}

// The attacker's drunkenness adds to the defender's chance, as a part of what is missing to 1.
// With get_miss() at 0.2 and 4 stacks, the chance is 0.2 + 0.8 × 0.2 = 0.36. That part stops at
// 0.5, reached with 10 stacks.
bool roll_dodge(const hit_context& c) {
    if (c.hit.cant_miss || c.hit.type == pain_type::buff) return false;
    float chance = c.defender.get_miss();
    chance += (1 - chance) * std::clamp(c.attacker.buff_value(fight_buff_id::drunk) * 0.05f, 0.f, 0.5f);
    return chance > 0 && rng::chance(chance);
}

void strike_back(const hit_context& c) {
    constexpr float qi_cost = 200;
    const ref<skill> sk = c.defender.find_skill(skill_ids::stagger_counter);
    if (!sk || c.defender.mp < qi_cost) return;
    const fighters opponents = side_members(c.defender.is_enemy);
    if (opponents.empty()) return;
    // Paid only once a target is certain, so a combatant with no one to hit keeps its qi.
    c.defender.mp -= qi_cost;
    pain_info counter(c.defender.best_attack(), c.defender.e);
    // A counter that could be dodged might be answered by another counter, and so on back and
    // forth.
    counter.cant_miss = true;
    c.say("触发" + sk->_name() + "效果" + strike_named(c.defender, *rng::pick(opponents), counter, c.lines));
}

// Ends the hit: remove_hp_process returns after it, so gangqi is not touched and none of the
// landing steps run.
void dodge(const hit_context& c) {
    c.hit.pain = 0;
    battle_screen().add_pain_num(c.defender.block, "闪避", {0.5f, 0.5f, 0.5f}, false);
    c.say("该伤害被" + c.defender._name() + "闪避了");
    strike_back(c);
}

// The maximum falls by the pain of the hit: 100 with 30 pain leaves 70. It stops at 1, which also
// keeps later divisions by max_hp from meeting zero. The loss of hp itself is left to wound.
void scorch_machine(const hit_context& c) {
    if (c.hit.e != element::fire || !c.defender.contains_skill(skill_ids::faulty_machine)) return;
    const float left = c.defender.max_hp - c.hit.pain;
    c.defender.max_hp = left > 0 ? left : 1;
    c.say(c.defender._name() + "因为受到火炁伤害血量上限减少" + c.hit.get_pain_string());
}

// One step for each fifth of max_hp held as plague, up to nine. With 220 plague on 500 max_hp the
// share is 0.44, which makes 2 steps; a share of 0.2 or less makes none.
void weaken_by_plague(const hit_context& c) {
    constexpr int most_steps = 9;
    const float share = c.defender.buff_value(fight_buff_id::plague) / c.defender.max_hp;
    if (!c.attacker.contains_skill(skill_ids::sea_plague) || share <= 0.2f) return;
    const auto steps = static_cast<float>(std::min(to_int(share / 0.2f), most_steps));
    const ref<fight_buff> held = c.defender.find_buff(fight_buff_id::weakened);
    if (!held) return c.defender.add_buff(c.lines, fight_buff_id::weakened, c.attacker.self(), whole_battle, steps);
    if (held->value0 == steps) return;
    // The old effect is taken back while value0 still has the old steps, and then applied anew.
    // Changing the value first would make the two calls disagree.
    held->remove_run();
    held->value0 = steps;
    held->add_run();
}

// Plague from an attacker who masters it costs no hp. The pain becomes stacks of the plague
// status, and weaken_by_plague then reads the new total. Other hits, including plague from an
// attacker without mastery, lower hp.
void wound(const hit_context& c) {
    if (c.hit.e != element::plague || !masters_element(c.attacker, element::plague)) {
        return c.defender.shift_hp(-c.hit.pain);
    }
    c.defender.add_buff(c.lines, fight_buff_id::plague, c.attacker.self(), whole_battle, c.hit.pain);
    c.say(c.attacker._name() + "使造成的伤害全部转化为了疫毒");
    weaken_by_plague(c);
}

// A master of poison leaves 15% of the pain behind as poison: a hit of 200 adds 30. Hits of
// pain_type::buff add none.
void envenom(const hit_context& c) {
    if (c.hit.e != element::poison || c.hit.pain <= 0.01f || c.hit.type == pain_type::buff) return;
    if (masters_element(c.attacker, element::poison)) {
        c.defender.add_poison_buff(c.attacker.self(), c.hit.pain * 0.15f, c.lines);
    }
}

// The stacks of weeping_blood equal the level of the blood method. Healing depends on a skill of
// its own, so one can happen without the other: a hit of 50 passes 10 to recovery_hp_process.
void draw_blood(const hit_context& c) {
    if (c.hit.pain <= scratch) return;
    if (const int level = c.attacker.method_level(method_id::blood)) {
        c.defender.add_buff(c.lines, fight_buff_id::weeping_blood, c.attacker.self(), 100'000, level);
        c.say(format("{0}对{1}额外附加{2}层泣血效果", c.attacker._name(), c.defender._name(), level));
    }
    if (c.hit.skill_has_class(skill_class::blood) && c.attacker.contains_skill(skill_ids::blood_nourishment)) {
        const float healed = c.attacker.recovery_hp_process(c.hit.pain * 0.2f);
        c.say(c.attacker._name() + "因为灵血滋养的效果回复" + process_pain_num(healed, element::wood) + "生命");
    }
}

// Restores to the current max_hp, so a caller that lowers the maximum must do so first. Timed
// statuses are in another list and stay.
void rise_again(fight_character& fc, const skill& cause) {
    battle().update_fight_info(fc._name() + "触发" + cause._name() + "效果:以满状态重新复活");
    fc.hp = fc.max_hp;
    fc.buff_list.clear();
}

// Must follow wound, which lowers hp, and precede reward_kill, which asks whether the defender is
// dead. At most one rescue is used for a hit, tried in the order below.
void revive_or_die(const hit_context& c) {
    fight_character& fc = c.defender;
    if (fc.hp > 0 || fc.is_dead()) return;
    const ref<skill> second_life = fc.find_skill(skill_ids::second_life);
    const ref<skill> nirvana = fc.find_skill(skill_ids::nirvana);
    const ref<skill> survival = fc.find_skill(skill_ids::summer_survival);
    if (second_life) {
        // Taken out of the list, so it works once. The local reference keeps the skill alive for
        // the message.
        remove_first(fc.skill_list, second_life);
        rise_again(fc, *second_life);
    } else if (nirvana && c.hit.pain <= fc.max_hp) {
        // nirvana is not used up, but each return costs a tenth of the maximum: 100, 90, 81. A hit
        // above the whole maximum gets past it.
        fc.max_hp *= 0.9f;
        rise_again(fc, *nirvana);
    } else if (survival && fc.find_buff(fight_buff_id::blazing)) {
        battle().update_fight_info(fc._name() + "触发" + survival->_name() + "效果:免除此次死亡");
        fc.hp = 1;
        // The rescue consumes blazing, so it cannot work again until the status is regained.
        fc.remove_buff(fight_buff_id::blazing);
    } else {
        fc.dead(c.attacker.self());
    }
}

void reward_kill(const hit_context& c) {
    // A defender saved by revive_or_die is not dead here, so it brings no reward.
    if (!c.defender.is_dead()) return;
    fight_character& killer = c.attacker;
    if (c.hit.is_from(skill_ids::blood_claw)) {
        killer._speed = killer.gauge_max() / 2;
        c.say("因为击杀目标回复50%蓄势");
    }
    if (const ref<skill> sk = killer.find_skill(skill_ids::bloodthirst)) {
        const float gained = killer.strength_attack * 0.2f;
        // The gain stays on the combatant and compounds: an attack of 100 is 120 after one kill
        // and 144 after two.
        killer.strength_attack += gained;
        const float healed = killer.recovery_hp_process(killer.max_hp * 0.1f);
        c.say(format("{0}触发{1}效果：增加{2}体魄攻击,回复{3}生命", killer._name(), sk->_name(), text::fixed(gained, 2),
                     process_pain_num(healed, element::wood)));
    }
    if (const ref<skill> sk = killer.find_skill(skill_ids::slaughter_intent)) {
        c.say(killer._name() + "触发" + sk->_name() + "效果：对所有敌人造成伤害");
        strike_opponents(killer, {killer.sword_intent(), element::strength}, c.lines);
    }
}

// Each landed hit takes 0.1 off the stored chance, down to 0: 0.25, 0.15, 0.05, 0.
void tear_silk(const hit_context& c) {
    const ref<skill> sk = c.defender.find_skill(skill_ids::silk_divination);
    if (!sk) return;
    sk->set_data(skill_key::silk_dodge, std::max(sk->get_data(skill_key::silk_dodge) - 0.1f, 0.f));
    battle().update_fight_info(c.defender._name() + "触发" + sk->_name() + "效果:蛛丝卜巧效果下降10%");
}

void echo_intent(const hit_context& c) {
    const ref<skill> sk = c.attacker.find_skill(skill_ids::echoing_intent);
    if (!sk || !c.hit.has_class(skill_class::sword)) return;
    pain_info echo(c.hit.pain / 2, element::strength);
    // The echo has the jianyi class and not sword, so it does not pass the check above and cannot
    // echo in turn.
    echo.pain_type = {skill_class::jianyi};
    for (int count = 0; count < 3; ++count) {
        // Drawn anew for each of the three, so one opponent may be struck more than once. The
        // check covers the case that no one is left.
        const ref<fight_character> target = random_opponent(c.attacker);
        if (target) c.say(sk->_name() + strike_named(c.attacker, *target, echo, c.lines));
    }
}

// Adds up the pain of landed hits as it stands after gangqi, not as the attacker first dealt it.
void gather_ink(const hit_context& c) {
    const ref<skill> sk = c.defender.find_skill(skill_ids::ink_spray);
    if (sk) sk->set_data(skill_key::damage_taken, sk->get_data(skill_key::damage_taken) + c.hit.pain);
}

void pass_the_cup(const hit_context& c) {
    const ref<skill> sk = c.attacker.find_running_skill(skill_ids::tipsy_wind);
    // This check also guarantees that the status exists, since buff_value gives 0 without it and
    // find_buff is used unchecked below.
    if (!sk || c.attacker.buff_value(fight_buff_id::drunk) <= 0) return;
    c.attacker.find_buff(fight_buff_id::drunk)->value0 -= 1;
    c.defender.add_buff_16(c.defender.self(), 1, c.lines);
    battle().update_fight_info(c.attacker._name() + "触发" + sk->_name() + "效果：消耗自身1层醉意,并为" +
                               c.defender._name() + "增加一层醉意");
    if (c.defender.method_level(method_id::huanghu) < 5) return;
    c.attacker.change_all_value(1.005f);
    battle().update_fight_info(c.attacker._name() + "触发" + c.defender.method()->_name() + "效果：全属性增加0.5%");
}

// Each landed hit adds another entry of -0.1 to both lists. The hit that triggers it has already
// been paid in wound, so only later ones are affected.
void fade(const hit_context& c) {
    const ref<skill> sk = c.defender.find_skill(skill_ids::fading_shadow);
    if (!sk) return;
    c.defender.strength_remove.push_back(-0.1f);
    c.defender.magic_remove.push_back(-0.1f);
    const ref<skill_system> method = c.defender.method();
    battle().update_fight_info(c.defender._name() + "触发" + (method->id < 0 ? sk->_name() : method->_name()) +
                               "效果：受到伤害减少10%");
}

// One percent for each stack: 20 stacks stun in one of five hits. The stun falls on the attacker,
// for one round.
void trip_attacker(const hit_context& c) {
    const float chance = c.defender.buff_value(fight_buff_id::rugged) * 0.01f;
    if (chance <= 0 || !rng::chance(chance)) return;
    c.attacker.add_buff(c.lines, fight_buff_id::stun, c.defender.self(), 1);
    c.say(c.attacker._name() + "受到崎岖效果影响被眩晕了");
}

void burst_ink_sac(const hit_context& c) {
    const ref<item> artefact = c.defender.base_character->fabao;
    // Only a hit above 15% of the maximum counts: with 1000 max_hp, 150 is not enough.
    if (!artefact || artefact->id != fabao_id::ink_sac || c.hit.pain <= c.defender.max_hp * 0.15f) return;
    c.attacker.add_buff_15(c.defender.self(), 1, c.lines);
    c.say(c.attacker._name() + "因为" + artefact->_name() + "效果被叠加一层墨染效果");
}

// Exchanges one skill for the other below a fifth of max_hp. Losing ink_tide is what makes this
// happen only once, as the first check then fails.
void enter_death_throes(const hit_context& c) {
    if (battle().fight_id != event_id::deep_sea_beast || !c.defender.contains_skill(skill_ids::ink_tide)) return;
    if (c.defender.hp / c.defender.max_hp >= 0.2f) return;
    skill::remove_skill(c.defender.skill_list, skill_ids::ink_tide);
    c.defender.add_new_skill(skill_ids::death_throes);
}

void venom_bracer(const hit_context& c) {
    const character& owner = *c.attacker.base_character;
    // The weapon is tested for null here because its type is read further down. The bracer does
    // nothing for an unarmed attacker.
    if (!owner.zhuangbei || owner.zhuangbei->id != zhuangbei_id::venom_bracer || !owner.weapon) return;
    if (!c.is_strength() || c.hit.pain <= scratch) return;
    if (!pain_info::is_weapon_type({static_cast<skill_class>(owner.weapon->get_weapon_type())})) return;
    // A fixed amount, independent of the pain, which only has to exceed a scratch.
    c.defender.add_poison_buff(c.attacker.self(), 50, c.lines);
    c.say("触发" + owner.zhuangbei->_name() + "效果：额外附加50点效果");
}

// The order matters, as each step sees what the earlier ones changed. The maximum falls before hp,
// rescue follows the wound, rewards follow the rescue, and enter_death_throes looks at the hp that
// remains. A death does not end the sequence: later steps still run and must cope with a dead
// defender.
constexpr void (*landing_steps[])(const hit_context&) = {
    scorch_machine, wound,        envenom, draw_blood,    revive_or_die, reward_kill,        tear_silk,    echo_intent,
    gather_ink,     pass_the_cup, fade,    trip_attacker, burst_ink_sac, enter_death_throes, venom_bracer,
};

}  // namespace

// Runs a hit through its three stages: the attacker's changes, the defender's defence, and the
// landing. is_pojia, is_true and pain_type::buff each skip the defence only.
void fight_character::all_pain_process(pain_info& hit, ref<fight_character> attacker, fight_lines& lines) {
    if (is_dead()) {
        // Several strikes may be aimed at one target. Zeroing the pain tells the caller that this
        // one dealt nothing.
        hit.pain = 0;
        return;
    }
    attacker->pain_process(hit, self(), lines);
    if (!hit.is_pojia && !hit.is_true && hit.type != pain_type::buff) defence_process(hit, attacker, lines);
    remove_hp_process(hit, attacker, lines);
}

void fight_character::remove_hp_process(pain_info& hit, ref<fight_character> attacker, fight_lines& lines) {
    const hit_context context{hit, *attacker, *this, lines};
    // Applied before the critical roll, so that later steps work on a positive amount. A pain of
    // exactly 0 stays 0.
    if (hit.pain < 0) hit.pain = scratch;
    hard_carapace(context);
    const bool is_critical = roll_critical(context);
    // Added after the critical roll, so a critical hit does not raise this part.
    hit.pain += hit.extra_pain;
    if (roll_dodge(context)) return dodge(context);

    // A mere scratch does not wear gangqi down. For other hits, what remove_gangqi returns becomes
    // the pain, so the landing steps work with the reduced amount.
    if (hit.pain > scratch) hit.pain = remove_gangqi(hit.pain, lines);
    for (const auto step : landing_steps) step(context);
    // Shown last, so the number reflects the pain after all steps. It appears for plague too, even
    // where wound turned it into stacks.
    battle_screen().add_pain_num(block, text::fixed(-hit.pain, 2), color_tool::get_element_color(hit.e), is_critical);
}

}  // namespace qingya
