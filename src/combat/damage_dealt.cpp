// The first stage of a hit: the attacker's modifiers. They compound, so their order is part of the rules.

#include <algorithm>
#include <map>

#include "combat/battle_keys.hpp"
#include "combat/fight_plane.hpp"
#include "combat/fight_targets.hpp"
#include "combat/hit_context.hpp"
#include "combat/skill_system.hpp"
#include "core/character.hpp"
#include "core/data_keys.hpp"
#include "core/element_tool.hpp"
#include "core/ids/event.hpp"
#include "core/ids/fight_buff.hpp"
#include "core/ids/items.hpp"
#include "core/ids/method.hpp"
#include "core/ids/skill.hpp"
#include "core/ids/talent.hpp"
#include "core/item.hpp"
#include "core/power_rank.hpp"
#include "platform/numbers.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"

namespace qingya {
namespace {

using text::format;

// `percent` is a whole number for the message, while `change` takes a share: 30 becomes 0.3.
void raise_by_method(const hit_context& c, const skill_system& method, int percent) {
    c.change(percent / 100.f, format("{0}触发{1}效果:伤害增加{2}%", c.attacker._name(), method._name(), percent));
}

// Keeps a running intersection of the classes of the slotted skills. With {sword, jianyi} and then
// {sword}, sword remains; a third skill without sword empties the list and the answer is false.
bool slots_share_a_class(const skill_system& method) {
    std::optional<std::vector<skill_class>> shared;
    for (const skill_slot& slot : method.skill_slots) {
        if (slot.is_lock) continue;
        // An unlocked slot without a skill spoils the match, whereas a locked one above is merely
        // skipped.
        if (slot.skill_id < 0) return false;
        const ref<skill> slotted = skill::get_skill_by_id(slot.skill_id);
        // For the first skill `value_or` supplies its own classes, so the filter has nothing to
        // remove.
        shared = filter(shared.value_or(slotted->s_class), [&](skill_class each) { return slotted->has_class(each); });
    }
    // `shared` is still unset when every slot is locked, and that counts as no match.
    return shared && !shared->empty();
}

void basic_qi_method(const hit_context& c, const skill_system& method) {
    // Gives 10% from level 2 and 20% from level 5. The level is tested first, which saves the walk
    // through the slots.
    if (method.level >= 2 && slots_share_a_class(method)) raise_by_method(c, method, method.level >= 5 ? 20 : 10);
}

void sword_body_method(const hit_context& c, const skill_system& method) {
    // `slot_index` counts from 0, so adding one makes it match the count for the last unlocked
    // slot: index 3 of four. The class test has to come first and fail for a hit without a skill,
    // since `sk` is dereferenced right after it.
    if (!c.hit.skill_has_class(skill_class::sword) || c.hit.sk->slot_index + 1 != method.unlocked_slot_count()) return;
    // A run of 3 at level 4 gives 3 * 15 = 45%.
    raise_by_method(c, method, method.sword_run() * (method.level >= 5 ? 20 : method.level >= 3 ? 15 : 10));
}

void hunter_method(const hit_context& c, const skill_system& method) {
    // Must precede the next line, which raises only a chance that is not 0. A hidden weapon at
    // level 5 that starts from 0 gets 0.05 here and 0.1 there, 0.15 in total; any other hit
    // starting from 0 stays at 0.
    if (method.level >= 5 && c.hit.has_class(skill_class::hide_weapon)) c.hit.crit_pro += 0.05f;
    if (c.hit.crit_pro != 0) c.hit.crit_pro += method.level >= 6 ? 0.2f : method.level >= 4 ? 0.1f : 0.05f;
}

void flying_sword_method(const hit_context& c, const skill_system& method) {
    // Index 2 is the third slot. Its skill profits when the first slot holds a flying sword skill,
    // whatever its own class is.
    if (!c.hit.sk || c.hit.sk->slot_index != 2) return;
    const int first = method.skill_slots.at(0).skill_id;
    if (first >= 0 && skill::get_skill_by_id(first)->has_class(skill_class::fly_sword)) raise_by_method(c, method, 30);
}

void guichen_method(const hit_context& c, const skill_system& method) {
    if (!c.hit.has_class(skill_class::jianyi)) return;
    // The levels are tested from the top down: 75% from 6, 60% at 5, 40% at 3 and 4, 20% below.
    raise_by_method(c, method, method.level >= 6 ? 75 : method.level == 5 ? 60 : method.level >= 3 ? 40 : 20);
}

void karma_method(const hit_context& c, const skill_system& method) {
    // The comparison is strict, so equal values bring no bonus.
    const bool outweighs = c.defender.base_character->get_yeli() < c.attacker.base_character->get_yeli();
    if (method.level >= 6 && outweighs) raise_by_method(c, method, 20);
}

void huanghu_method(const hit_context& c, const skill_system& method) {
    // Works at every level and for every kind of hit, and leaves the pain as it is.
    c.hit.cant_miss = true;
    c.say(c.attacker._name() + "触发" + method._name() + "效果:攻击无法被闪避");
}

void basic_body_method(const hit_context& c, const skill_system& method) {
    if (c.is_strength()) raise_by_method(c, method, c.attacker.base_character->max_rank() * 10);
}

// Maps a method id to its bonus. `method_bonus` looks up the attacker's method here, and a method
// without an entry adds nothing, so a new bonus needs both a function and a line in this table.
const std::map<int, void (*)(const hit_context&, const skill_system&)> method_bonuses = {
    {method_id::basic_qi, basic_qi_method},         {method_id::basic_body, basic_body_method},
    {method_id::sword_body, sword_body_method},     {method_id::hunter, hunter_method},
    {method_id::flying_sword, flying_sword_method}, {method_id::guichen, guichen_method},
    {method_id::karma_sword, karma_method},         {method_id::huanghu, huanghu_method},
};

void method_bonus(const hit_context& c) {
    const ref<skill_system> method = c.attacker.method();
    if (const auto bonus = value_or(method_bonuses, method->id)) bonus(c, *method);
}

void qi_burst(const hit_context& c) {
    const ref<fight_buff> burst = c.attacker.find_buff(fight_buff_id::qi_burst);
    // Leaves before the count goes down, so strength attacks neither profit from the burst nor use
    // it up.
    if (c.is_strength() || !burst || burst->value0 <= 0) return;
    c.change(0.3f, c.attacker._name() + "触发元炁爆发效果:伤害增加30%");
    // `value0` is the number of boosted hits left. The last one still gets its 30% above, and then
    // the buff goes.
    if (--burst->value0 <= 0) c.attacker.remove_buff(fight_buff_id::qi_burst);
}

// Judges the element the hit has so far. `water_intent` runs later, so a hit that it turns into
// water gets the bonus of its former element here, not that of water.
void favoured_element(const hit_context& c) {
    const fight_place& realm = c.attacker.place();
    if (realm.type == fight_place_type::taohuaxi) {
        if (c.hit.e == element::wood) c.change(0.2f, c.attacker._name() + "触发" + realm.name + "效果:伤害+20%");
        if (c.hit.e == element::water) c.change(0.1f, c.attacker._name() + "触发" + realm.name + "效果:伤害+10%");
    }
    if (c.hit.e == element::fire && c.attacker.find_buff(fight_buff_id::blazing)) {
        // Four stacks give 20%.
        const int stacks = c.attacker.stacks(fight_buff_id::blazing);
        c.change(stacks * 0.05f, format("{0}触发爆炎效果:伤害+{1}%", c.attacker._name(), stacks * 5));
    }
}

// Punishes a magic hit whose element differs from the attacker's own: 15% less for a subelement,
// 40% less for another. Like `favoured_element`, it runs before `water_intent` can change the
// element.
void foreign_element(const hit_context& c) {
    if (!c.hit.sk || c.is_strength() || c.hit.e == element::none || c.hit.e == c.attacker.e) return;
    if (c.hit.sk->has_class(skill_class::fulu) || c.attacker.base_character->has_talent(talent_id::five_elements))
        return;
    const int percent = element_tool::is_subelement(c.attacker.e, c.hit.e) ? 15 : 40;
    c.change(-percent / 100.f, format("{0}因为不擅长操控{1}炁导致伤害减少{2}%", c.attacker._name(),
                                      element_tool::get_name(c.hit.e), percent));
}

void pill_poison(const hit_context& c) {
    const character& owner = *c.attacker.base_character;
    const int excess = owner.dandu - owner.max_dandu();
    // `dandu` is tested by itself as well, because with a limit below zero even a value of 0 would
    // count as excess. A `dandu` of 130 against a limit of 100 costs 30%.
    if (owner.dandu <= 0 || excess <= 0) return;
    c.change(-excess / 100.f, format("{0}因为丹毒的原因导致伤害减少{1}%", c.attacker._name(), excess));
}

void spider_fingers(const hit_context& c) {
    if (!c.attacker.base_character->is_spider_race() || !c.hit.has_class(skill_class::zhi)) return;
    c.change(0.1f, "受到" + c.attacker._name() + "蜘蛛精种族的影响伤害增加10%");
}

void dragon_eater(const hit_context& c) {
    const ref<skill> sk = c.attacker.find_skill(skill_ids::dragon_eater);
    character& prey = *c.defender.base_character;
    // The race is tested before the dragon rank is looked up, since the rank is dereferenced
    // without a null test. Rank 5 is still prey, rank 6 is not.
    if (!sk || prey.this_race != race::dragon || prey.find_power_rank(pr_type::dragon)->rank > 5) return;
    // A share of 1 doubles the hit: 80 becomes 160.
    c.change(1, "因为" + sk->_name() + "效果伤害增加100%");
}

void blazing_burst(const hit_context& c) {
    const int stacks = c.attacker.stacks(fight_buff_id::blazing);
    if (!c.hit.is_from(skill_ids::blazing_burst) || stacks < 1 || battle().fight_id == event_id::beast_hunt) return;
    // Five stacks against 1000 maximum hit points add 100. It is a flat amount, so percentages
    // applied by later steps raise it too, while those of earlier steps do not.
    const float added = stacks * 0.02f * c.defender.max_hp;
    c.hit.pain += added;
    c.say(format("因为{0}效果伤害增加{1}", c.hit.sk->_name(), added));
}

void hunting_skills(const hit_context& c) {
    if (battle().fight_id != event_id::beast_hunt) return;
    // Each of the two skills counts on its own, and the bonuses compound: an attacker with both
    // deals 1.1 * 1.1 = 1.21 times the pain.
    for (const int id : {skill_ids::hunting, skill_ids::web_hunting}) {
        if (const ref<skill> sk = c.attacker.find_skill(id)) c.change(0.1f, sk->_name() + "使其伤害增加10%");
    }
}

void water_intent(const hit_context& c) {
    const ref<skill> sk = c.attacker.find_skill(skill_ids::water_intent);
    if (!sk || !c.hit.has_class(skill_class::jianyi)) return;
    // Later steps see the new element. A gold hit converted here no longer meets the condition of
    // `jade_pendant`.
    c.hit.e = element::water;
    c.say(sk->_name() + "使其伤害变为水炁属性");
}

void herd_leader(const hit_context& c) {
    const ref<skill> sk = c.attacker.find_skill(skill_ids::herd_leader);
    if (!sk) return;
    // The attacker is taken off the count, so a side of five gives 4 * 2 = 8%. `max` keeps the
    // bonus from going negative should the list be empty.
    const int percent = std::max(count_of(fight_tool::allies_of(c.attacker)) - 1, 0) * 2;
    c.change(percent / 100.f, format("因为{0}效果伤害增加{1}%", sk->_name(), percent));
}

void scent_of_blood(const hit_context& c) {
    const ref<skill> sk = c.attacker.find_skill(skill_ids::scent_of_blood);
    // A tenth of the hit points the defender has lost: 400 left of 1000 adds 60. Up to one lost
    // point the result is at most 0.1 and is ignored.
    const float added = (c.defender.max_hp - c.defender.hp) * 0.1f;
    if (!sk || added <= 0.1f) return;
    c.hit.pain += added;
    c.say(format("因为{0}效果基础伤害增加{1}", sk->_name(), text::fixed(added, 2)));
}

void web_predator(const hit_context& c) {
    const ref<skill> sk = c.attacker.find_skill(skill_ids::web_predator);
    if (sk && c.defender.find_buff(fight_buff_id::web)) c.change(0.15f, sk->_name() + "使其伤害增加15%");
}

void flying_sword_mastery(const hit_context& c) {
    const ref<skill> sk = c.attacker.find_skill(skill_ids::flying_sword_mastery);
    if (sk && c.hit.has_class(skill_class::fly_sword)) c.change(0.2f, "因为" + sk->_name() + "效果伤害增加20%");
}

void true_intent(const hit_context& c) {
    const ref<skill> sk = c.attacker.find_skill(skill_ids::true_intent);
    if (!sk || !c.hit.has_class(skill_class::jianyi)) return;
    // Sets a mark for whoever resolves the hit; the pain does not change in this step.
    c.hit.is_true = true;
    c.say("因为" + sk->_name() + "效果该伤害变为真实伤害");
}

void molten_edge(const hit_context& c) {
    const ref<skill> sk = c.attacker.find_skill(skill_ids::molten_edge);
    // Read before `weapon_bonus` runs, so the stacks that `molten_gold_sword` grants during this
    // hit first count for the next one. Three stacks give 15%.
    const int stacks = c.attacker.stacks(fight_buff_id::molten_gold);
    if (!sk || !c.hit.has_class(skill_class::sword) || stacks < 1) return;
    c.change(stacks * 0.05f, format("因为{0}效果伤害增加{1}%", sk->_name(), stacks * 5.f));
}

void fresh_charge(const hit_context& c) {
    // Needs full hit points; a single lost point forfeits the bonus.
    if (!c.hit.is_from(skill_ids::fresh_charge) || c.attacker.hp < c.attacker.max_hp) return;
    c.change(0.15f, "因为" + c.hit.sk->_name() + "效果该次伤害增加15%");
}

void drunken_fist(const hit_context& c) {
    // Asks just whether the buff is there, so one stack is worth as much as twenty.
    if (!c.hit.is_from(skill_ids::drunken_fist) || !c.attacker.find_buff(fight_buff_id::drunk)) return;
    c.change(0.3f, "因为" + c.hit.sk->_name() + "效果该次伤害增加30%");
}

void drunken_eyes(const hit_context& c) {
    const ref<skill> sk = c.attacker.find_running_skill(skill_ids::drunken_eyes);
    // The chance is rolled last, when skill and 15 stacks are given, so other hits do not draw a
    // random number here.
    if (!sk || c.attacker.stacks(fight_buff_id::drunk) < 15 || !rng::chance(0.3f)) return;
    c.hit.change_pain(0.5f);
    // Unlike its neighbours, this step reports straight to the battle log and not to the lines of
    // the hit.
    battle().update_fight_info(c.attacker._name() + "触发" + sk->_name() + "效果：伤害增加50%");
}

void molten_gold_sword(const hit_context& c, const item& weapon) {
    if (!c.hit.skill_has_class(skill_class::sword) || !rng::chance(0.5f)) return;
    // Two stacks that last for the whole battle. `molten_edge` turns them into damage.
    c.attacker.add_buff(c.lines, fight_buff_id::molten_gold, c.attacker.self(), whole_battle, 2);
    c.say("触发" + weapon._name() + "效果：积累两个铄金");
}

void hammer(const hit_context& c, const item& weapon) {
    if (!c.hit.skill_has_class(skill_class::chui) || !rng::chance(0.15f)) return;
    c.defender.add_buff(c.lines, fight_buff_id::stun, c.attacker.self(), 1);
    c.say("触发" + weapon._name() + "效果：使" + c.defender._name() + "被眩晕");
}

void silk_weapon(const hit_context& c, const item& weapon) {
    // The weapon carries its own chance, and no class is asked for, so any hit by its wielder may
    // entangle. Three silk weapons share this function.
    if (!rng::chance(weapon.get_data("zhuwangshufu"))) return;
    c.defender.add_buff_10(c.attacker.self(), c.lines);
    c.say(weapon._name() + "使得" + c.defender._name() + "被蛛网缠绕");
}

void cursed_sword(const hit_context& c, const item& weapon) {
    if (!c.attacker.contains_skill(skill_ids::cursed_edge) || !c.hit.has_class(skill_class::sword)) return;
    c.hit.is_true = true;
    c.say(weapon._name() + "使得该次伤害变为真实伤害");
}

void talisman_sword(const hit_context& c, const item& weapon) {
    if (!c.hit.has_class(skill_class::sword)) return;
    // A sword hit gets 5%, one that is a talisman as well 15%. A talisman without the sword class
    // has already left above.
    const int percent = c.hit.has_class(skill_class::fulu) ? 15 : 5;
    c.change(percent / 100.f, format("该伤害受到{0}强化伤害增加{1}%", weapon._name(), percent));
}

// Effects tied to one particular weapon. A weapon missing here can still strengthen hits through
// the data that `weapon_bonus` reads.
const std::map<int, void (*)(const hit_context&, const item&)> weapon_effects = {
    {weapon_id::molten_gold_sword, molten_gold_sword},
    {weapon_id::hammer, hammer},
    {weapon_id::silk_whip, silk_weapon},
    {weapon_id::silk_gloves, silk_weapon},
    {weapon_id::silk_sword, silk_weapon},
    {weapon_id::cursed_sword, cursed_sword},
    {weapon_id::talisman_sword, talisman_sword},
};

void weapon_bonus(const hit_context& c) {
    const ref<item> weapon = c.attacker.base_character->weapon;
    if (!weapon) return;
    // Comes on top of the general bonus below: a listed weapon that also has a class and a factor
    // gives both.
    if (const auto effect = value_or(weapon_effects, weapon->id)) effect(c, *weapon);
    // Without this test a weapon that states no class would go on to have its type compared with
    // the hit.
    if (!weapon->contains_data(item_key::weapon_class)) return;
    if (!c.hit.has_class(static_cast<skill_class>(weapon->get_weapon_type()))) return;
    const float share = weapon->get_data(item_key::damage_factor);
    // A factor of 0 would change nothing and still print a line.
    if (share == 0) return;
    c.change(share, "该伤害受到" + weapon->_name() + "强化伤害增加" + text::fixed(share * 100, 2) + "%");
}

void jade_pendant(const hit_context& c) {
    const ref<item> armour = c.attacker.base_character->zhuangbei;
    if (!armour || armour->id != zhuangbei_id::jade_pendant || c.hit.e != element::gold) return;
    c.change(0.05f, "该伤害受到" + armour->_name() + "强化伤害增加5%");
}

void release_trickle(const hit_context& c) {
    const ref<fight_buff> trickle = c.attacker.find_buff(fight_buff_id::trickle);
    // `value1` holds what `store_in_trickle` kept back when this combatant was hit. A strength
    // attack leaves it for a later magic one.
    if (!trickle || c.is_strength() || trickle->value1 == 0) return;
    // Reading and emptying in one go makes the store count once. The amount joins the pain after
    // the last percentage of this stage, so none of them raises it.
    const float stored = std::exchange(trickle->value1, 0.f);
    c.hit.pain += stored;
    c.say(c.attacker._name() + "因为涓流使得灵力攻击增加" + fight_tool::process_pain_num(stored, element::water) +
          "伤害");
}

void lucky_strike(const hit_context& c) {
    const character& owner = *c.attacker.base_character;
    if (!owner.has_talent(talent_id::lucky_strike)) return;
    // A `lucky` of 20 adds 0.1, shown as 10%. Bad luck lowers the chance, and its number brings
    // its own minus sign to the message.
    c.hit.crit_pro += owner.lucky * 0.005f;
    c.say(format("触发时运重击效果：暴击{0}{1}%", owner.lucky > 0 ? "+" : "", owner.lucky * 0.5f));
}

// Run from left to right. Percentages act on the flat amounts added before them, and some steps
// rely on earlier ones: `water_intent` sets the element that `jade_pendant` reads, and
// `molten_edge` counts stacks before `weapon_bonus` adds more.
constexpr void (*steps[])(const hit_context&) = {
    method_bonus,   qi_burst,        favoured_element, foreign_element,      pill_poison,
    spider_fingers, dragon_eater,    blazing_burst,    hunting_skills,       water_intent,
    herd_leader,    scent_of_blood,  web_predator,     flying_sword_mastery, true_intent,
    molten_edge,    fresh_charge,    drunken_fist,     drunken_eyes,         weapon_bonus,
    jade_pendant,   release_trickle, lucky_strike,
};

}  // namespace

// Here `*this` is the attacker. The context refers to the caller's hit and lines, so the steps
// change both in place and nothing is returned. The defender is dereferenced and must not be null.
void fight_character::pain_process(pain_info& hit, ref<fight_character> defender, fight_lines& lines) {
    const hit_context context{hit, *this, *defender, lines};
    for (const auto step : steps) step(context);
}

}  // namespace qingya
