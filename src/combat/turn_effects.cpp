// What a combatant's skills, method and surroundings do before and after its action.

#include <algorithm>
#include <map>

#include "combat/battle_keys.hpp"
#include "combat/fight_character.hpp"
#include "combat/fight_plane.hpp"
#include "combat/fight_targets.hpp"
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

using namespace fight_tool;
using text::format;

// The two skills are independent and can both act in one turn, the second adding to what the first
// gave. Messages from the individual buffs are dropped, and one summary per skill goes to the
// battle log.
void keep_drinking(fight_character& fc) {
    fight_lines unheard;
    if (const ref<skill> sk = fc.find_running_skill(skill_ids::eight_immortals)) {
        // A tenth of the present drunkenness, held between 1 and 100: a value of 50 adds 5, and a
        // value of 4 is raised to 1.
        const int stacks = to_int(std::clamp(fc.buff_value(fight_buff_id::drunk) * 0.1f, 1.f, 100.f));
        fc.add_buff_16(fc.self(), stacks, unheard);
        for (const auto& opponent : opponents_of(fc)) opponent->add_buff_16(fc.self(), 1, unheard);
        battle().update_fight_info(
            format("{0}触发{1}效果：增加自身{2}层醉意,并为敌方所有单位增加一层醉意", fc._name(), sk->_name(), stacks));
    }
    if (const ref<skill> sk = fc.find_running_skill(skill_ids::last_cup)) {
        fc.add_buff_16(fc.self(), 3, unheard);
        battle().update_fight_info(fc._name() + "触发" + sk->_name() + "效果：增加自身3层醉意");
    }
}

// Combatants outside the spider race have a 10% chance a round of getting the buff, which has no
// attacker because the place causes it. Silk divination gains 0.1 dodge on each call and the sum
// is kept on the skill, so three rounds add 0.3.
void linger_in_spider_cave(fight_character& fc, fight_lines& lines) {
    if (!fc.base_character->is_spider_race() && rng::chance(0.1f)) fc.add_buff_10(nullptr, lines);
    if (const ref<skill> sk = fc.find_skill(skill_ids::silk_divination)) {
        sk->set_data(skill_key::silk_dodge, sk->get_data(skill_key::silk_dodge) + 0.1f);
        battle().update_fight_info(fc._name() + "触发" + sk->_name() + "效果:闪避增加10%");
    }
}

// Heals wood combatants by 5% of maximum health, so 1000 asks for 50. This is separate from
// `regrow`, and both can apply in the same round.
void linger_by_peach_brook(fight_character& fc) {
    if (fc.e != element::wood) return;
    const float healed = fc.recovery_hp_process(fc.max_hp * 0.05f);
    battle().update_fight_info(fc._name() + "触发" + fc.place().name + "效果:回复" +
                               process_pain_num(healed, element::wood) + "生命");
}

// One stack per 7% of maximum health lost. With 1000 maximum health, 210 damage gives 3 stacks to
// all opponents. The ratio must exceed 1, so a loss of 7% or less does nothing.
void ink_spray(fight_character& fc, skill& sk, fight_lines& lines) {
    const float stacks = sk.get_data(skill_key::damage_taken) / (0.07f * fc.max_hp);
    if (stacks <= 1) return;
    for (const auto& opponent : opponents_of(fc)) opponent->add_buff_15(fc.self(), to_int(stacks), lines);
    lines.push_back(format("{0}触发{1}效果：为所有敌方叠加{2}层染墨", fc._name(), sk._name(), to_int(stacks)));
}

// With a best attack of 2 the hit starts at 333.3 in the user's own element, and it is marked as
// true damage.
void shadow_burst(fight_character& fc, skill& sk, fight_lines& lines) {
    pain_info hit(166.65f * fc.best_attack(), fc.e);
    hit.is_true = true;
    lines.push_back(fc._name() + "触发" + sk._name() + "对所有敌方单位造成伤害");
    strike_opponents(fc, hit, lines);
}

// Does nothing when no opponent is left to pick. The hit is taken as constant, so `storm_wings`
// can throw several feathers from the same one.
void loose_feather(fight_character& fc, skill& sk, const pain_info& hit, fight_lines& lines) {
    const ref<fight_character> target = random_opponent(fc);
    if (target) lines.push_back(fc._name() + "触发" + sk._name() + "效果" + strike_named(fc, *target, hit, lines));
}

void blade_feathers(fight_character& fc, skill& sk, fight_lines& lines) {
    loose_feather(fc, sk, {fc.speed * 0.2f, element::strength}, lines);
}

void storm_wings(fight_character& fc, skill& sk, fight_lines& lines) {
    pain_info hit(fc.speed * 0.3f, element::strength);
    hit.cant_miss = true;
    // One feather plus one more per five opponents: 4 opponents give 1, 5 give 2 and 10 give 3.
    // The count is fixed before the first throw, but the target is drawn anew each time, so one
    // opponent may be struck repeatedly.
    for (int left = count_of(opponents_of(fc)) / 5 + 1; left > 0; --left) loose_feather(fc, sk, hit, lines);
}

// Adds 350 per stack of molten gold, so 3 stacks give 1050. The stacks are read, not spent.
void autumn_shield(fight_character& fc, skill& sk, fight_lines& lines) {
    const float amount = 350.f * fc.stacks(fight_buff_id::molten_gold);
    if (amount <= 0) return;
    fc.gangqi += amount;
    lines.push_back(format("{0}触发{1}效果:获得{2}罡气", fc._name(), sk._name(), amount));
}

// Works for users of the poison element. A magic attack of 300 adds 30 poison first and then
// strikes for 300. Each opponent gets a new hit, and its text is read after the damage has been
// processed.
void poison_aura(fight_character& fc, skill& sk, fight_lines& lines) {
    if (fc.e != element::poison) return;
    lines.push_back(fc._name() + "触发" + sk._name() + "效果:对所有敌人造成伤害");
    for (const ref<fight_character>& opponent : opponents_of(fc)) {
        const float poison = fc.magic_attack * 0.1f;
        opponent->add_poison_buff(fc.self(), poison, lines);
        pain_info hit(fc.magic_attack, element::poison);
        opponent->all_pain_process(hit, fc.self(), lines);
        lines.push_back("对" + opponent->_name() + "造成" + hit.get_pain_string() + "伤害并叠加" +
                        process_pain_num(poison, element::poison) + "的中毒效果");
    }
}

// A skill missing from this table has no effect at the end of the turn; `run_skills` just lowers
// its counters.
const std::map<int, void (*)(fight_character&, skill&, fight_lines&)> end_of_turn_skills = {
    {skill_ids::ink_spray, ink_spray},           {skill_ids::shadow_burst, shadow_burst},
    {skill_ids::blade_feathers, blade_feathers}, {skill_ids::storm_wings, storm_wings},
    {skill_ids::autumn_shield, autumn_shield},   {skill_ids::poison_aura, poison_aura},
};

void run_skills(fight_character& fc, fight_lines& lines) {
    // A hit may change the list.
    for (const ref<skill>& sk : std::vector(fc.skill_list)) {
        for (const char* counter : {skill_key::cooldown, skill_key::running}) {
            // Counters stop at zero and run down even for a dead combatant. This comes before the
            // skill's own effect, which therefore sees the lowered values.
            if (sk->get_data(counter) > 0) sk->set_data(counter, sk->get_data(counter) - 1);
        }
        const auto effect = value_or(end_of_turn_skills, sk->id);
        // Checked again for each skill, because an earlier effect may have led to the combatant's
        // death.
        if (effect && !fc.is_dead()) effect(fc, *sk, lines);
    }
}

// Heals a wood combatant by 5% of its wood power, so 200 asks for 10. Negative wood counts as zero
// and so cannot turn the healing into harm.
void regrow(fight_character& fc) {
    if (fc.e != element::wood || fc.is_dead()) return;
    const float healed = fc.recovery_hp_process(std::max(fc.base_character->wood, 0.f) * 0.05f);
    battle().update_fight_info(fc._name() + "回复" + process_pain_num(healed, element::wood) + "生命");
}

// Either drinking method at level 3 or above gives one stack when `run_timer` is 2, 4, 6 and so
// on; zero is left out although it is even.
void sip(fight_character& fc, fight_lines& lines) {
    const bool is_drinker = fc.method_level(method_id::huanghu) >= 3 || fc.method_level(method_id::yaoming) >= 3;
    if (!is_drinker || fc.run_timer == 0 || fc.run_timer % 2 != 0) return;
    fc.add_buff_16(fc.self(), 1, lines);
    lines.push_back(fc._name() + "触发" + fc.method()->_name() + "效果:获得一层醉意");
}

}  // namespace

// Returns whether the combatant may act. A broken machine returns early, so its drinking skills do
// not trigger that turn, though endless qi has already refilled it.
bool fight_character::process_skill_start_round() {
    if (method_level(method_id::endless_qi) > 0) mp = max_mp;
    if (contains_skill(skill_ids::faulty_machine) && rng::chance(0.4f)) {
        battle().update_fight_info(_name() + "因为机关故障无法行动");
        return false;
    }
    // Only what it suffers during its own turn turns into ink.
    if (const ref<skill> spray = find_skill(skill_ids::ink_spray)) spray->datas.clear();
    keep_drinking(*this);
    return true;
}

// The surroundings act first, then the skills, then the wood healing, which checks for death
// because the skills may have caused it. Some steps write to `fight_info` and others straight to
// the battle log. `summoner::round_end` runs all this before it counts growth.
void fight_character::round_end(fight_lines& fight_info) {
    if (place().type == fight_place_type::zhizhudong) linger_in_spider_cave(*this, fight_info);
    if (place().type == fight_place_type::taohuaxi) linger_by_peach_brook(*this);
    run_skills(*this, fight_info);
    regrow(*this);
    sip(*this, fight_info);
}

}  // namespace qingya
