// The scripts of skills that act on the one combatant they were aimed at.

#include <algorithm>

#include "combat/battle_keys.hpp"
#include "combat/fight_plane.hpp"
#include "combat/fight_targets.hpp"
#include "combat/skill_scripts.hpp"
#include "combat/skill_tool.hpp"
#include "combat/summoner.hpp"
#include "core/character.hpp"
#include "core/ids/event.hpp"
#include "core/ids/fight_buff.hpp"
#include "core/ids/items.hpp"
#include "core/ids/skill.hpp"
#include "platform/text.hpp"

namespace qingya {
namespace {

using namespace fight_tool;
using text::format;

void hit_target(skill_use& use, const pain_info& hit) { use.say(strike(use.actor, *use.target, hit, use.lines)); }

// A hit in the skill's own element, without the classes and modifiers of its effect strings.
pain_info skill_hit(const skill_use& use, float amount) { return {amount, use.sk.e, use.sk.self()}; }

// Leaves out the main target, which the callers have already struck, so nobody is hit twice.
void splash(skill_use& use, const pain_info& hit) {
    for (const ref<fight_character>& other : opponents_of(use.actor)) {
        if (other != use.target) use.say(strike_named(use.actor, *other, hit, use.lines));
    }
}

// Only a summoned spider: the change of race would outlast the battle in anybody else.
bool transform_spider(skill_use& use, const std::string& prefix, race kind, int attack_skill) {
    fight_character& spider = *use.target;
    // Returns before anything has changed, and the false result tells the catalysts to skip their
    // own multipliers as well.
    if (!spider.is_summon_of_kind(summon_kind::young_spider)) return false;
    spider.name = prefix + spider.name;
    spider.base_character->this_race = kind;
    // Both catalysts pay for the new form with a fifth of the maximum life: 1000 becomes 800.
    spider.set_max_hp(spider.max_hp * 0.8f);
    spider.add_new_skill(attack_skill);
    spider.add_new_skill(skill_ids::spider_step);
    use.say("转化为" + spider._name());
    return true;
}

void poison_catalyst(skill_use& use) {
    // The shared change comes first; only if it took place does the spider take on the poison
    // element and trade magic attack for strength attack.
    if (!transform_spider(use, "猛毒", race::poison_spider_sprite, skill_ids::venom_spray)) return;
    use.target->e = element::poison;
    use.target->magic_attack *= 0.9f;
    use.target->magic_defence *= 1.2f;
    use.target->strength_attack *= 1.1f;
    use.target->strength_defence *= 1.2f;
}

// Raises the defences only; element and attacks stay as they were.
void silk_catalyst(skill_use& use) {
    if (!transform_spider(use, "盘丝", race::silk_spider_sprite, skill_ids::tough_silk)) return;
    use.target->magic_defence *= 1.1f;
    use.target->strength_defence *= 1.2f;
}

void brood_sacrifice(skill_use& use) {
    if (battle().temp_target.empty()) return;
    // A copy of the handle rather than a reference into temp_target, so it still names the spider
    // if that list changes during the strike or the death.
    const ref<fight_character> spider = battle().temp_target.front();
    // The damage uses the spider's maximum life and its element, not the user's: 500 maximum life
    // gives a hit of 100. The spider dies only after the strike has been dealt.
    hit_target(use, {spider->max_hp * 0.2f, spider->e});
    spider->dead(use.actor.self());
}

void guichen_strikes(skill_use& use) {
    const bool has_guichen = use.actor.base_character->wields(weapon_id::guichen_sword);
    use.say("造成伤害");
    for (int index = 0; index < (has_guichen ? 5 : 3) && !use.target->is_dead(); ++index) {
        // With the sword the five strikes use 0.9, 1.1, 1.3, 1.5 and 1.7 times the strength
        // attack, 6.5 in all. Without it the three use 0.9, 1.0 and 1.1, 3.0 in all. The series
        // stops once the target is dead.
        pain_info hit((0.9f + index * (has_guichen ? 0.2f : 0.1f)) * use.actor.strength_attack, element::strength);
        use.target->all_pain_process(hit, use.actor.self(), use.lines);
        use.say(format("第{0}剑造成{1}伤害", index + 1, hit.get_pain_string()));
    }
    // Checked once after the strikes, however many of them were dealt, so a use raises the speed
    // by 5% at most once.
    if (const ref<skill> pace = use.actor.find_skill(skill_ids::gathering_pace)) {
        use.actor.speed *= 1.05f;
        use.say("触发" + pace->_name() + "效果：速度增加5%");
    }
}

// The shots come from the combatant whose turn it is, battle().now_run_fc, not from use.actor.
void molten_volley(skill_use& use) { skill_tool::shot_shuojin(use.target); }

void demon_slash(skill_use& use) {
    // Strength attack 100 with sword intent 200 gives 210 + 30 = 240.
    hit_target(use, {2.1f * use.actor.strength_attack + 0.15f * use.actor.sword_intent(), element::strength});
}

void rockfall(skill_use& use) {
    hit_target(use, {scaled_value(use) * use.actor.buff_value(fight_buff_id::rugged), element::ground});
}

void dam_break(skill_use& use) {
    const ref<fight_buff> trickle = use.actor.find_buff(fight_buff_id::trickle);
    // The buff holds two numbers: value0 decides whether there is anything to release, value1
    // multiplies the damage.
    if (!trickle || trickle->value0 <= 0) return use.say("没有造成任何伤害");
    // Reuses use.hit, so its other settings carry over and only the base pain is replaced. value1
    // has to be read before the buff is removed below.
    use.hit.set_base_pain(scaled_value(use) * trickle->value1);
    use.target->all_pain_process(use.hit, use.actor.self(), use.lines);
    use.actor.remove_buff(fight_buff_id::trickle);
    use.say("清空自身涓流状态并造成" + use.hit.get_pain_string() + "伤害");
}

void mire_strike(skill_use& use) {
    use.target->speed *= 0.95f;
    use.say("并使目标降低5%的速度");
}

void water_parting_horn(skill_use& use) {
    hit_target(use, {0.4f * use.actor.magic_attack + 0.6f * use.actor.strength_attack, element::water});
}

void crushing_horn(skill_use& use) {
    use.target->strength_attack *= 0.95f;
    use.say("并使目标降低5%的体魄攻击");
}

void jar_breaker(skill_use& use) {
    pain_info hit(1.75f * use.actor.best_attack(), use.actor.e);
    if (const ref<fight_buff> drunk = use.actor.find_buff(fight_buff_id::drunk)) {
        // Each layer of drunkenness ignores 1% of the defence: 30 layers set 0.3 here and show as
        // 30% in the message. The layers are not used up, unlike in last_cup.
        hit.remove_defence = drunk->get_ceng() * 0.01f;
        use.say(format("因为醉意此次伤害无视{0}%目标防御", drunk->get_ceng()));
    }
    hit_target(use, hit);
}

void last_cup(skill_use& use) {
    // Taken before the buff goes, since the stacks are the multiplier. Five stacks with a best
    // attack of 200 give 100 to the target and 30 to each other opponent.
    const float amount = use.actor.stacks(fight_buff_id::drunk) * 0.1f * use.actor.best_attack();
    use.actor.remove_buff(fight_buff_id::drunk);
    hit_target(use, {amount, use.actor.e});
    splash(use, {amount * 0.3f, use.actor.e});
    use.sk.set_runing(whole_battle);
}

void marking_strike(skill_use& use) {
    hit_target(use, skill_hit(use, 0.9f * use.actor.strength_attack + 150));
    // The user's name is part of the key, so marks left by users with different names stay apart
    // on one target. Code that looks for the mark must build the key in the same way.
    use.target->set_data(fighter_key::lock_mark + use.actor.name, 1);
}

void phoenix_dive(skill_use& use) {
    // Saved before the hit, because the life lost can no longer be told from hp afterwards.
    const float hp_before = use.target->hp;
    pain_info hit = skill_hit(use, 8 * use.actor.strength_attack);
    use.target->all_pain_process(hit, use.actor.self(), use.lines);
    use.say("造成" + hit.get_pain_string() + "伤害");
    // Uses hit.pain as it stands after all_pain_process. With 300 life before and a pain of 1000,
    // the other opponents each take 700. Remainders up to 0.1 are dropped, so a mere rounding
    // difference does not set off a splash.
    const float excess = hit.pain - hp_before;
    if (excess <= 0.1f) return;
    use.say("对其余单位造成" + process_pain_num(excess, element::fire) + "伤害");
    splash(use, skill_hit(use, excess));
}

void autumn_pierce(skill_use& use) {
    // One hit carries all stacks at once, and they are spent only after it has been dealt.
    pain_info hit = skill_hit(use, use.actor.stacks(fight_buff_id::molten_gold) * scaled_value(use));
    hit.is_pojia = true;
    hit_target(use, hit);
    use.actor.remove_buff(fight_buff_id::molten_gold);
}

void winter_onset(skill_use& use) {
    const auto attacks = [](const fight_character& fc) { return fc.magic_attack + fc.strength_attack; };
    // Compares the sums of both attacks: 500 against 300 gives 600 at factor 1. A user weaker than
    // the target deals 0 instead of a negative amount.
    hit_target(use, skill_hit(use, use.factor * std::max(3 * (attacks(use.actor) - attacks(*use.target)), 0.f)));
}

// Takes off a flat amount rather than a share, so repeated uses subtract the same again.
// light_snow and lesser_cold both run this and differ only through their own effect strings and
// factor.
void chill_qi(skill_use& use) {
    use.target->magic_attack -= scaled_value(use);
    use.say(format("降低其{0}点灵力攻击", scaled_value(use)));
}

void chill_body(skill_use& use) {
    use.target->strength_attack -= scaled_value(use);
    use.say(format("降低其{0}点体魄攻击", scaled_value(use)));
}

void warrior_pestle(skill_use& use) {
    // The number of extra hits is fixed at the start and the stacks are kept, unlike in
    // autumn_pierce. Each hit is a quarter of the scaled value, so four stacks add one full value
    // if the target lives through them.
    for (int left = use.actor.stacks(fight_buff_id::molten_gold); left > 0 && !use.target->is_dead(); --left) {
        pain_info hit = skill_hit(use, 0.25f * scaled_value(use));
        hit.is_true = true;
        use.target->all_pain_process(hit, use.actor.self(), use.lines);
        use.say("额外造成" + hit.get_pain_string() + "真实伤害");
    }
}

void wood_nurture(skill_use& use) {
    const float amount = 0.05f * use.actor.magic_attack;
    use.target->add_lingyun_buff(use.actor.self(), amount, use.lines);
    use.say("获得" + process_pain_num(amount, element::wood) + "灵韵效果");
}

template <int Percent>
void poison_target(skill_use& use) {
    // The float divisor matters: whole-number division would turn 5 / 100 into 0. With 5 percent,
    // 2000 magic attack and factor 1 the poison is 100.
    const float amount = Percent / 100.f * use.actor.magic_attack * use.factor;
    use.target->add_poison_buff(use.actor.self(), amount, use.lines);
    use.say("使" + use.target->_name() + "获得" + process_pain_num(amount, element::poison) + "中毒效果");
}

void wither(skill_use& use) {
    // The flag sits on the skill, not on the target, so one skill withers once whoever it is aimed
    // at. Battles of the beast_hunt event are left out altogether.
    if (battle().fight_id == event_id::beast_hunt || use.sk.get_data(skill_key::has_withered) == 1) return;
    use.sk.set_data(skill_key::has_withered, 1);
    use.target->set_max_hp(use.target->max_hp * 0.9f);
    use.say(format("使{0}失去{1}%血量上限", use.target->_name(), 10));
}

}  // namespace

// Several ids may share one function; such a function tells them apart only through use.sk, as
// with the two chill scripts and wither.
const skill_script_table& targeted_scripts() {
    static const skill_script_table scripts = {
        {skill_ids::poison_catalyst, poison_catalyst},
        {skill_ids::silk_catalyst, silk_catalyst},
        {skill_ids::brood_sacrifice, brood_sacrifice},
        {skill_ids::guichen_strikes, guichen_strikes},
        {skill_ids::molten_volley, molten_volley},
        {skill_ids::demon_slash, demon_slash},
        {skill_ids::rockfall, rockfall},
        {skill_ids::dam_break, dam_break},
        {skill_ids::mire_strike, mire_strike},
        {skill_ids::water_parting_horn, water_parting_horn},
        {skill_ids::crushing_horn, crushing_horn},
        {skill_ids::jar_breaker, jar_breaker},
        {skill_ids::last_cup, last_cup},
        {skill_ids::marking_strike, marking_strike},
        {skill_ids::phoenix_dive, phoenix_dive},
        {skill_ids::autumn_pierce, autumn_pierce},
        {skill_ids::winter_onset, winter_onset},
        {skill_ids::light_snow, chill_qi},
        {skill_ids::lesser_cold, chill_qi},
        {skill_ids::heavy_snow, chill_body},
        {skill_ids::greater_cold, chill_body},
        {skill_ids::warrior_pestle, warrior_pestle},
        {skill_ids::wood_nurture, wood_nurture},
        {skill_ids::poison_technique, poison_target<5>},
        {skill_ids::poison_mastery, poison_target<10>},
        {skill_ids::plague_technique, wither},
        {skill_ids::plague_mastery, wither},
    };
    return scripts;
}

void skill_tool::shot_shuojin(ref<fight_character> target) {
    const ref<fight_character> shooter = battle().now_run_fc;
    const float doubling = shooter->contains_skill(skill_ids::molten_volley) ? 2 : 1;
    // One shot per point of the buff, with a fraction counting as another: 2.5 gives three shots.
    // The value is looked up again before each shot.
    for (int fired = 0; fired < shooter->buff_value(fight_buff_id::molten_gold) && !target->is_dead(); ++fired) {
        // Each shot is worth 1% of the shooter's power, or 2% if the shooter knows molten_volley:
        // power 5000 gives 50 or 100.
        pain_info shot(shooter->base_character->get_power() * 0.01f * doubling, element::gold);
        shot.is_pojia = true;
        // Starts with an empty entry that holds the place of the headline. It can be written only
        // after the damage is processed, yet has to stand before any lines added meanwhile.
        fight_lines lines = {""};
        target->all_pain_process(shot, shooter, lines);
        lines.front() =
            shooter->_name() + "对" + shooter->name_for(*target) + "发射铄金造成" + shot.get_pain_string() + "伤害";
        process_fight_info(lines);
    }
    // Clears the whole buff even when the target died before all shots were fired.
    shooter->remove_buff(fight_buff_id::molten_gold);
}

}  // namespace qingya
