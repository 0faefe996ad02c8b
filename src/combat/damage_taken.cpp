// The second stage of a hit: the defender's reductions. They compound, so their order is part of the rules.

#include <algorithm>
#include <cmath>

#include "combat/battle_keys.hpp"
#include "combat/fight_place.hpp"
#include "combat/fight_targets.hpp"
#include "combat/hit_context.hpp"
#include "combat/skill_system.hpp"
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/element_tool.hpp"
#include "core/ids/fight_buff.hpp"
#include "core/ids/items.hpp"
#include "core/ids/method.hpp"
#include "core/ids/skill.hpp"
#include "core/power_rank.hpp"
#include "platform/numbers.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"

namespace qingya {
namespace {

using text::format;

// `percent` is on a scale of 100, unlike the share that `change` takes: 5 means 5% less.
void reduce(const hit_context& c, const std::string& cause, float percent) {
    c.change(-percent / 100, format("因为{0}效果伤害减少{1}%", cause, text::fixed(percent, 0)));
}

// Has no floor, so 50 points off a hit of 30 leave -20 for the steps that follow.
void reduce_by_points(const hit_context& c, const std::string& cause, float points) {
    c.hit.pain -= points;
    c.say(format("因为{0}效果伤害减少{1}点", cause, points));
}

// A reduction above 100% on a hit that is already below 0 must not turn it into a real one.
void scale_down(pain_info& hit, float factor) {
    // With a factor of -0.5 a hit of 10 becomes -5, but one of -10 stays as it is, where
    // multiplying would have made it 5.
    if (hit.pain >= 0 || factor >= 0) hit.pain *= factor;
}

void counters(const hit_context& c) {
    // The order of the arguments decides: the defender's element over the hit's halves the pain,
    // the hit's over the defender's adds half.
    if (element_tool::element_kezhi(c.defender.e, c.hit.e)) c.change(-0.5f, "因为属性弱势效果伤害减少50%");
    if (element_tool::element_kezhi(c.hit.e, c.defender.e)) c.change(0.5f, "因为属性克制效果伤害增加50%");
}

void sword_guard(const hit_context& c) {
    const ref<skill> sk = c.defender.find_skill(skill_ids::sword_guard);
    if (!sk || c.hit.has_class(skill_class::sword)) return;
    // Rank 4 takes off 12%. Hits of the sword class have already left above, so the guard works
    // against the others.
    const int rank = c.defender.base_character->find_power_rank(pr_type::jianyi)->rank;
    c.change(-0.03f * rank, format("{0}触发{1}效果:伤害减少{2}%", c.defender._name(), sk->_name(), rank * 3));
}

// The defender has one method, so one branch at most applies. The second branch is a drawback that
// raises the damage.
void method_guard(const hit_context& c) {
    const ref<skill_system> method = c.defender.method();
    const int drink = c.defender.stacks(fight_buff_id::drunk);
    if (method->id == method_id::basic_body && method->level >= 2 && !c.is_strength()) {
        const int percent = method->level >= 5 ? 20 : 10;
        c.change(-percent / 100.f, format("{0}触发{1}效果:伤害减少{2}%", c.defender._name(), method->_name(), percent));
    } else if (method->id == method_id::huanghu && method->level >= 2 && drink >= 1) {
        // Seven stacks of drink mean 7% more damage taken.
        c.change(drink / 100.f, format("因为{0}效果伤害增加{1}%", method->_name(), drink));
    } else if (method->id == method_id::white_rhino && method->level >= 4 && c.defender.is_body_cultivator()) {
        reduce(c, method->_name(), method->level >= 6 ? 5 : 3);
    }
}

void defence(const hit_context& c) {
    // Subtracts first and scales afterwards. A hit of 200 that ignores 0.2 of a defence of 50
    // loses 40; a remaining factor of 0.5 then leaves 80. Swapping the two would leave 60.
    c.hit.pain -=
        (c.is_strength() ? c.defender.strength_defence : c.defender.magic_defence) * (1 - c.hit.remove_defence);
    // The pain may already be below 0 after the subtraction, which is why the factor goes through
    // `scale_down`.
    scale_down(c.hit, c.is_strength() ? c.defender.get_strength_remove() : c.defender.get_magic_remove());
}

void spiders_fear_fire(const hit_context& c) {
    if (c.hit.e != element::fire || !c.defender.base_character->is_spider_race()) return;
    c.change(0.5f, "受到" + c.defender._name() + "蜘蛛精种族的影响受到的伤害增加50%");
}

void dragon_eater(const hit_context& c) {
    const ref<skill> sk = c.defender.find_skill(skill_ids::dragon_eater);
    if (!sk) return;
    // Comes before the absorption, so of a poison hit by a dragon just the remaining half feeds
    // the attack: 80 gives 40.
    if (c.attacker.base_character->this_race == race::dragon) reduce(c, sk->_name(), 50);
    if (c.hit.e != element::poison) return;
    // A hit that the defence pushed below 0 would otherwise lower both attacks.
    const float absorbed = std::max(c.hit.pain, 0.f);
    c.defender.strength_attack += absorbed;
    c.defender.magic_attack += absorbed;
    c.say(format("因为{0}效果减免伤害并增加{1}灵力/体魄攻击", sk->_name(), absorbed));
    // The steps after this one still run on the emptied hit.
    c.hit.set_base_pain(0);
}

void herd_leader(const hit_context& c) {
    const ref<skill> sk = c.defender.find_skill(skill_ids::herd_leader);
    // Counts the others on the defender's side, 2% each: a side of four gives 6%. The cap of 100
    // is reached with fifty others and keeps the reduction from turning the hit negative.
    if (sk) reduce(c, sk->_name(), std::min((count_of(fight_tool::allies_of(c.defender)) - 1) * 2.f, 100.f));
}

void self_repair(const hit_context& c) {
    const ref<skill> sk = c.defender.find_skill(skill_ids::self_repair);
    // The chance grows with `run_timer`: 4 gives 20%, and from 20 on it reaches 1.
    if (!sk || !rng::chance(c.defender.run_timer * 0.05f)) return;
    // Heals half of the maximum hit points while the hit itself goes on unchanged.
    const float healed = c.defender.recovery_hp_process(c.defender.max_hp * 0.5f);
    c.say("因为" + sk->_name() + "效果回复" + fight_tool::process_pain_num(healed, element::wood) + "生命");
}

void sword_immunity(const hit_context& c) {
    const ref<skill> sk = c.defender.find_skill(skill_ids::sword_immunity);
    if (!sk) return;
    const ref<item> armour = c.attacker.base_character->zhuangbei;
    const bool is_sword = c.hit.has_class(skill_class::jianyi) || c.hit.has_class(skill_class::sword) ||
                          c.hit.has_class(skill_class::fly_sword) ||
                          (armour && armour->is_weapon_type(skill_class::sword));
    if (!is_sword) return;
    // Sets the pain to 0 without ending the stage, so flat reductions further on can still take it
    // lower.
    c.hit.pain = 0;
    c.say("因为" + sk->_name() + "效果该伤害为0");
}

void shell_and_hide(const hit_context& c) {
    if (!c.is_strength()) return;
    // Both skills count when present: at rank 3 the hide takes 60 points, with the shell 110 in
    // total.
    if (const ref<skill> sk = c.defender.find_skill(skill_ids::turtle_shell)) reduce_by_points(c, sk->_name(), 50);
    if (const ref<skill> sk = c.defender.find_skill(skill_ids::thick_hide)) {
        reduce_by_points(c, sk->_name(), c.defender.base_character->max_rank() * 20.f);
    }
}

void weapon_proof_hide(const hit_context& c) {
    const ref<skill> sk = c.defender.find_skill(skill_ids::weapon_proof_hide);
    if (sk && pain_info::is_weapon_type(c.hit.pain_type)) reduce(c, sk->_name(), 8);
}

void mud_armour(const hit_context& c) {
    const ref<skill> sk = c.defender.find_skill(skill_ids::mud_armour);
    if (sk) reduce(c, sk->_name(), c.is_strength() || c.hit.e == element::water ? 14 : 7);
}

void full_qi_guard(const hit_context& c) {
    const ref<skill> sk = c.defender.find_skill(skill_ids::full_qi_guard);
    // Exactly half is not enough; the guard needs more than that.
    if (sk && c.defender.mp > c.defender.max_mp / 2) reduce(c, sk->_name(), 5);
}

void training_dummy(const hit_context& c) {
    const ref<skill> sk = c.defender.find_skill(skill_ids::training_dummy);
    if (!sk) return;
    // The wear stays on the skill and grows with every hit by a drunk attacker. It is raised
    // before it is used: five stacks make it 0.5, and this very hit is reduced by 49% instead of
    // 99%. A second such hit brings it to 1, and the reduction is gone.
    const float wear = sk->get_data(skill_key::wear) + c.attacker.buff_value(fight_buff_id::drunk) * 0.1f;
    sk->set_data(skill_key::wear, wear);
    reduce(c, sk->_name(), std::clamp(0.99f - wear, 0.f, 0.99f) * 100);
}

void storm_wings(const hit_context& c) {
    constexpr int most_doublings = 30;
    const ref<skill> sk = c.defender.find_skill(skill_ids::storm_wings);
    if (!sk) return;
    // The speed stored on the skill is the divisor below, so it has to be set and not 0 before the
    // first hit arrives.
    const float start = sk->get_data(skill_key::starting_speed);
    // One doubling for each half of the starting speed gained: from 100 to 200 makes two, hence a
    // multiple of 4. The cap of 30 keeps the shift below within an `int`.
    const int doublings = std::min(to_int((c.defender.speed - start) / start * 10 / 5), most_doublings);
    // A negative shift is undefined, so a combatant slowed that far gets a multiple of 0 instead.
    const int multiple = doublings < 0 ? 0 : 1 << doublings;
    c.hit.change_pain(-0.99f);
    c.change(static_cast<float>(multiple), format("因为{0}效果伤害减少99%,因为速度伤害翻{1}倍", sk->_name(), multiple));
}

void armour_guard(const hit_context& c) {
    const ref<item> armour = c.defender.base_character->zhuangbei;
    if (!armour) return;
    const auto by_percent = [&](int percent) {
        c.change(-percent / 100.f, format("触发{0}效果：伤害减少{1}%", armour->_name(), percent));
    };
    const auto by_points = [&](float points) {
        c.hit.pain -= points;
        c.say(format("触发{0}效果：伤害减少{1}点", armour->_name(), points));
    };
    // Separate tests, so a strength hit of the gold element meets both reductions and keeps 0.8 *
    // 0.9 = 0.72 of its pain.
    if (armour->id == zhuangbei_id::iron_armour && c.is_strength()) by_percent(20);
    if (armour->id == zhuangbei_id::iron_armour && c.hit.e == element::gold) by_percent(10);
    if (armour->id == zhuangbei_id::silk_vest) by_points(c.is_strength() ? 15 : 20);
    // An intent of 100 takes off 20 points. The intent is read, not spent.
    if (armour->id == zhuangbei_id::black_gold_armour) by_points(c.defender.sword_intent() * 0.2f);
    if (armour->id == zhuangbei_id::phoenix_robe && c.hit.e == element::water) by_percent(50);
}

// Feeds a herb of the hit's element to the plate.
void abyss_plate(const hit_context& c) {
    const character& owner = *c.defender.base_character;
    if (!owner.fabao || owner.fabao->id != fabao_id::abyss_plate || c.is_strength()) return;
    const auto herbs = filter(owner.this_bag->get_range_by_type(item_type::lingbao), [&](const ref<item>& herb) {
        // The herb must be of the hit's element and also hold points of it.
        return herb->get_lingbao_element() == c.hit.e && value_or(herb->get_element_point(), c.hit.e) > 0;
    });
    if (herbs.empty()) return;
    const ref<item> herb = rng::pick(herbs);
    // One herb is used up whatever the size of the reduction. The local reference lets its points
    // still be read below.
    owner.this_bag->lower_entry(herb);
    int points = 0;
    for (const auto& [kind, amount] : herb->get_element_point()) points += amount;
    // The points of every element in the herb count, multiplied by its rank: 10 points at rank 3
    // take off 30%. From a product of 75 on, the cap holds.
    const float share = std::min(points * static_cast<int>(herb->rank) * 0.01f, 0.75f);
    c.change(-share, format("触发{0}效果：伤害减少{1}%", owner.fabao->_name(), text::fixed(share * 100, 0)));
}

void store_in_trickle(const hit_context& c) {
    const ref<fight_buff> trickle = c.defender.find_buff(fight_buff_id::trickle);
    if (!trickle || c.is_strength()) return;
    // `value0` is a percentage: 20 of a hit of 150 stores 30. The amount replaces an earlier one
    // that was not yet released, and `max` keeps a hit below 0 from storing a negative amount.
    // `release_trickle` pays it out with the holder's next magic attack.
    trickle->value1 = trickle->value0 * 0.01f * std::max(c.hit.pain, 0.f);
    c.hit.pain -= trickle->value1;
    const std::string stored = fight_tool::process_pain_num(trickle->value1, element::water);
    c.say(c.defender._name() + "因为涓流减少" + stored + "伤害并且使得下次灵力攻击增加" + stored + "伤害");
}

void drunken_dreams(const hit_context& c) {
    // The realm shields the side of the combatant that opened it, and that one's drunkenness
    // counts, not the defender's.
    const fight_place& realm = c.defender.place();
    if (realm.type != fight_place_type::sanqianzuimeng || !contains(fight_tool::allies_of(c.defender), realm.origon))
        return;
    // One percent per stack, up to 1000. Thirty stacks leave 0.7 of the hit, 100 leave nothing,
    // and 150 turn 80 into -40.
    const int percent = std::min(realm.origon->stacks(fight_buff_id::drunk), 1000);
    if (percent < 1) return;
    scale_down(c.hit, 1 - percent / 100.f);
    c.say(format("触发{0}效果：伤害减少{1}%", realm.name, percent));
}

// Run from left to right. Flat reductions are worth more after a percentage than before it, and
// `store_in_trickle` stands near the end so that it stores a part of what the earlier guards let
// through.
constexpr void (*steps[])(const hit_context&) = {
    counters,    sword_guard,    method_guard,   defence,           spiders_fear_fire, dragon_eater,  herd_leader,
    self_repair, sword_immunity, shell_and_hide, weapon_proof_hide, mud_armour,        full_qi_guard, training_dummy,
    storm_wings, armour_guard,   abyss_plate,    store_in_trickle,  drunken_dreams,
};

}  // namespace

// The roles are reversed compared with `pain_process`: here `*this` is the defender and the
// argument the attacker, which must not be null. The hit is changed in place and may leave this
// stage with a pain below 0.
void fight_character::defence_process(pain_info& hit, ref<fight_character> attacker, fight_lines& lines) {
    const hit_context context{hit, *attacker, *this, lines};
    for (const auto step : steps) step(context);
}

}  // namespace qingya
