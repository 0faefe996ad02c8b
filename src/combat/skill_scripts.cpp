// The scripts of skills that act on their user or on whole sides.

#include "combat/skill_scripts.hpp"

#include <algorithm>

#include "combat/battle_keys.hpp"
#include "combat/fight_plane.hpp"
#include "combat/fight_targets.hpp"
#include "combat/fly_sword.hpp"
#include "combat/skill_system.hpp"
#include "combat/summoner.hpp"
#include "core/character.hpp"
#include "core/ids/fight_buff.hpp"
#include "core/ids/skill.hpp"
#include "core/ids/task.hpp"
#include "core/item.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"

namespace qingya {
namespace {

using namespace fight_tool;
using text::format;

// Does nothing, and says nothing, until the user's method has reached the highest level.
void qi_burst(skill_use& use) {
    if (use.actor.method()->level != skill_system::max_level) return;
    use.actor.add_buff(use.lines, fight_buff_id::qi_burst, use.actor.self(), 100'000, 3);
    use.say(use.actor._name() + "获得3层元炁爆发状态");
}

void myriad_swords(skill_use& use) {
    constexpr int most_targets = 7;
    fighters targets = opponents_of(use.actor);
    // With no targets the shift below would be by -1 and the split would divide by zero.
    if (targets.empty()) return;
    targets.resize(std::min(count_of(targets), most_targets));
    // The total doubles with each target after the first and is then shared equally. Sword intent
    // 100 against three targets gives 400 in all, about 133 each; the cap of seven limits the
    // multiplier to 64.
    const float total = use.actor.sword_intent() * (1 << (count_of(targets) - 1));
    use.hit.e = element::strength;
    use.hit.set_base_pain(total / count_of(targets));
    use.say("共造成" + process_pain_num(total, element::strength) + "伤害");
    for (const auto& target : targets) use.say(strike_named(use.actor, *target, use.hit, use.lines));
}

// Rolled once, so that the gauge gain and the percentage in the message agree. It adds to _speed,
// the progress along the gauge, and leaves the speed attribute alone.
void quick_step(skill_use& use) {
    const float share = rng::between(0.35f, 0.65f);
    use.actor._speed += share * use.actor.gauge_max();
    use.say("恢复自身" + text::fixed(share * 100, 0) + "蓄势");
}

void redraw_swords(skill_use& use) {
    // The reference is taken before add_fly_sword and read after it, so that call has to fill this
    // same list. Clearing it first means that the loop raises only newly drawn swords, each by one
    // rank.
    std::vector<material>& swords = battle().fly_sword_dic[&use.actor];
    swords.clear();
    add_fly_sword(use.actor.self(), use.actor.base_character->get_yujian_num());
    for (material& sword : swords) sword.rank = static_cast<item_rank>(static_cast<int>(sword.rank) + 1);
    use.say(use.actor._name() + "使用御剑诀重新御剑：" + item::get_list_string(swords, true));
}

// Has no effect in battle; it only advances a task, and only when the player is the user.
void sword_spirit(skill_use& use) {
    if (use.actor.base_character->is_player()) game().tam->process_task(task_id::use_sword_spirit);
}

void golden_wheel(skill_use& use) {
    // Worked out once at casting: attacks of 300 and 200 hand the buff 1000, whatever happens to
    // the attacks afterwards.
    const float damage = (use.actor.strength_attack + use.actor.magic_attack) * 2;
    use.actor.add_buff(use.lines, fight_buff_id::golden_wheel, use.actor.self(), 3, damage);
}

// Scales with the user's current life, not its maximum: at 900 life each young spider gains 10 to
// both attacks and 5 to both defences. The bonus is added to the attributes directly, so repeated
// uses add up.
void brood_feeding(skill_use& use) {
    const float attack = use.actor.hp / 90;
    const float defence = use.actor.hp / 180;
    for (const ref<fight_character>& ally : allies_of(use.actor)) {
        if (!ally->is_summon_of_kind(summon_kind::young_spider)) continue;
        ally->magic_attack += attack;
        ally->strength_attack += attack;
        ally->magic_defence += defence;
        ally->strength_defence += defence;
    }
    use.say(format("使所有的幼蛛及其相关催化体,衍生物攻击增加{0},防御增加{1}", text::fixed(attack, 2),
                   text::fixed(defence, 2)));
}

void still_water(skill_use& use) {
    const float trickle = use.actor.buff_value(fight_buff_id::trickle);
    if (trickle <= 0) return;
    // The trickle value is read before the buff is removed. A scaled value of 100 with trickle 4
    // gives 150 extra gangqi.
    const float amount = scaled_value(use) * 0.375f * trickle;
    use.actor.gangqi += amount;
    use.actor.remove_buff(fight_buff_id::trickle);
    use.say(format("清空自身涓流状态并额外增加{0}罡气", text::fixed(amount, 0)));
}

// Unlike still_water, this leaves the trickle buff in place. Each point of it adds half the base
// amount: 100 with trickle 4 gives 300.
void water_curtain(skill_use& use) {
    const float amount = scaled_value(use) * (1 + 0.5f * use.actor.buff_value(fight_buff_id::trickle));
    use.actor.gangqi += amount;
    use.say(format("获得{0}罡气", text::fixed(amount, 0)));
}

void ink_tide(skill_use& use) {
    use.hit.is_true = true;
    use.say("造成伤害");
    for (const ref<fight_character>& target : opponents_of(use.actor)) {
        // All strikes share use.hit, so the pain is set anew for each target. An ink value of 2
        // means 15000, and an opponent without ink is struck for 0.
        use.hit.set_base_pain(7500 * target->buff_value(fight_buff_id::ink));
        use.say(strike_named(use.actor, *target, use.hit, use.lines));
    }
}

void death_throes(skill_use& use) {
    use.hit.e = element::strength;
    use.hit.set_base_pain(use.actor.strength_attack);
    use.say("造成伤害");
    // Each strike picks a fresh block from the whole field, so the same combatant can be hit more
    // than once. The user's own death ends the series early.
    for (int count = 0; count < 10 && !use.actor.is_dead(); ++count) {
        use.say(strike_named(use.actor, *rng::pick(get_all_fight_blocks())->fc, use.hit, use.lines));
    }
}

void blood_for_qi(skill_use& use) {
    use.actor.max_hp *= 1.1f;
    // The limit is lowered before mp is trimmed to it: a limit of 1200 with 900 mp ends as 700 and
    // 700. The floor of 0 covers users with less than 500.
    use.actor.max_mp = std::max(use.actor.max_mp - 500, 0.f);
    use.actor.mp = std::min(use.actor.mp, use.actor.max_mp);
    use.say("使自身最大生命增加10%,真气上限减少500");
}

void flood_stomp(skill_use& use) {
    use.say("并降低敌方全体5%的速度");
    // Each use multiplies the speed that is left, so two uses leave 90.25% rather than 90%.
    for (const ref<fight_character>& target : opponents_of(use.actor)) target->speed *= 0.95f;
}

void white_jade_shield(skill_use& use) {
    const float amount = use.actor.hp * 0.1f;
    use.actor.gangqi += amount;
    use.say(format("使自身获得{0}罡气", amount));
}

// The table holds plain function pointers that take only the use, so each duration becomes a
// function of its own through the template argument.
template <int Turns>
void keep_running(skill_use& use) {
    use.sk.set_runing(Turns);
}

void sober_judgement(skill_use& use) {
    use.say("造成伤害");
    for (const ref<fight_character>& target : opponents_of(use.actor)) {
        // Sobriety is what remains of 15 after drunkenness, multiplied by the target's own
        // strength attack. Drunk 5 gives 10 times that attack; from 15 upwards the hit is 0.
        const float sobriety = std::clamp(15 - target->buff_value(fight_buff_id::drunk), 0.f, 15.f);
        pain_info hit(sobriety * target->strength_attack, use.actor.e);
        hit.is_true = true;
        use.say(strike_named(use.actor, *target, hit, use.lines));
    }
}

void wing_boost(skill_use& use) {
    // Each use brings the next one sooner; unchecked, the speed would leave the range of a float within a minute.
    constexpr float top_speed = 1e12f;
    use.actor.speed = std::min(use.actor.speed * 1.1f, top_speed);
    use.say("提升10%的速度");
}

void spring_rain(skill_use& use) {
    const float amount = scaled_value(use) * 0.01f * count_of(opponents_of(use.actor));
    // Swallows the lines that adding the buff writes, so only the summary below is reported. The
    // amount is 1% of the scaled value per opponent: 200 against three gives 6.
    fight_lines unheard;
    use.actor.add_lingyun_buff(use.actor.self(), amount, unheard);
    use.say(use.actor._name() + "获得" + process_pain_num(amount, element::wood) + "灵韵");
}

void summer_haste(skill_use& use) {
    // Reads the stacks before the buff is removed. Four stacks at factor 1 give 12%, which
    // multiplies the speed by 1.12.
    const float percent = 3 * use.factor * use.actor.stacks(fight_buff_id::blazing);
    use.actor.speed *= 1 + percent / 100;
    use.actor.remove_buff(fight_buff_id::blazing);
    use.say(format("增加{0}%的速度", percent));
}

void mist_step(skill_use& use) {
    // The count is kept on the skill itself, so each skill grants the bonus at most twice, 10% in
    // total. Later uses pass silently.
    const float uses = use.sk.get_data(skill_key::dodge_uses);
    if (uses >= 2) return;
    use.sk.set_data(skill_key::dodge_uses, uses + 1);
    use.actor.change_miss(0.05f);
    use.say("获得5%闪避效果");
}

}  // namespace

// Built on the first call and shared afterwards. A skill missing from both this table and the
// targeted one has no script and runs on its effect strings alone.
const skill_script_table& untargeted_scripts() {
    static const skill_script_table scripts = {
        {skill_ids::qi_burst, qi_burst},
        {skill_ids::myriad_swords, myriad_swords},
        {skill_ids::quick_step, quick_step},
        {skill_ids::redraw_swords, redraw_swords},
        {skill_ids::sword_spirit, sword_spirit},
        {skill_ids::golden_wheel, golden_wheel},
        {skill_ids::brood_feeding, brood_feeding},
        {skill_ids::still_water, still_water},
        {skill_ids::water_curtain, water_curtain},
        {skill_ids::ink_tide, ink_tide},
        {skill_ids::death_throes, death_throes},
        {skill_ids::blood_for_qi, blood_for_qi},
        {skill_ids::flood_stomp, flood_stomp},
        {skill_ids::white_jade_shield, white_jade_shield},
        {skill_ids::eight_immortals, keep_running<5>},
        {skill_ids::tipsy_wind, keep_running<3>},
        {skill_ids::drunken_eyes, keep_running<2>},
        {skill_ids::sober_judgement, sober_judgement},
        {skill_ids::wing_boost, wing_boost},
        {skill_ids::spring_rain, spring_rain},
        {skill_ids::summer_haste, summer_haste},
        {skill_ids::mist_step, mist_step},
    };
    return scripts;
}

// Parses the effect string on every call and ignores its way and value type, so no attack enters
// here, unlike calculate_value. A main value of 300 at factor 1.5 gives 450. A skill without
// effect strings throws std::out_of_range.
float scaled_value(const skill_use& use) { return skill_model(use.sk.models.at(0)).value() * use.factor; }

// An id found in both tables runs both scripts, the untargeted one first. Targeted scripts use
// use.target without checking it, because they are reached only when it is set.
void process_skill_by_id(skill_use& use) {
    if (const auto script = value_or(untargeted_scripts(), use.sk.id)) script(use);
    if (const auto script = value_or(targeted_scripts(), use.sk.id); script && use.target) script(use);
}

}  // namespace qingya
