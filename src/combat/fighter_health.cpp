// Dodging, shields, hit points, qi and death.

#include <algorithm>

#include "combat/battle_keys.hpp"
#include "combat/fight_character.hpp"
#include "combat/fight_plane.hpp"
#include "combat/fight_targets.hpp"
#include "combat/skill.hpp"
#include "combat/summoner.hpp"
#include "core/character.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/fight_buff.hpp"
#include "core/ids/items.hpp"
#include "core/ids/method.hpp"
#include "core/ids/skill.hpp"
#include "core/item.hpp"
#include "core/screens.hpp"
#include "platform/numbers.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"

namespace qingya {
namespace {

// Scales the changes that pass through shift_hp. At easy, a blow of 100 costs a player 50 and an
// enemy 150; at hardest it is the reverse.
float difficulty_factor(bool is_enemy) {
    using enum world_setting::game_hard;
    switch (game().setting->hard) {
        case easy: return is_enemy ? 1.5f : 0.5f;
        case hard: return is_enemy ? 0.75f : 1.25f;
        case hardest: return is_enemy ? 0.5f : 1.5f;
        default: return 1;
    }
}

void float_number(const fight_character& fc, float amount, color tint) {
    if (fc.block) battle_screen().add_pain_num(fc.block, text::fixed(amount, 2), tint, false);
}

void sprout_flower(fight_character& fc, const fight_buff& status) {
    // Taken straight from hp, so neither the difficulty factor nor the 10% floor of shift_hp
    // applies: with a maximum of 500 it costs 10. Death therefore has to be checked here as well.
    fc.hp -= fc.max_hp * 0.02f;
    summon_tool::summon(fc.self(), summon_kind::flower);
    battle().update_fight_info(fc._name() + "触发" + status.name + "效果：失去最大血量2%的血量召唤一个绮花");
    if (fc.hp <= 0) fc.dead(status.attacker);
}

// The guard stiffens below half and below 30% of the hit points, and relaxes above them.
int guard_step_after(int step, float health) {
    // On a boundary the guard tends to hold its step: at exactly 50%, 0 stays 0 and 1 stays 1; at
    // exactly 30%, 1 stays 1 and 2 stays 2. This is why the result depends on the step before.
    if (health < 0.3f) return 2;
    if (health > 0.5f) return 0;
    if (step == 0) return health < 0.5f ? 1 : 0;
    return health > 0.3f ? 1 : step;
}

void honour_mark(fight_character& hunter, const ref<fight_character>& killer) {
    const ref<skill> marking = hunter.find_skill(skill_ids::marking_strike);
    if (!marking) return;
    // Any killer makes the hunter's skill ready again; the bonus below needs the hunter's own
    // kill, and a null killer fails that test.
    marking->set_data(skill_key::cooldown, 0);
    if (killer.get() != &hunter) return;
    hunter.strength_attack *= 1.1f;
    hunter.speed *= 1.025f;
    const ref<item> weapon = hunter.base_character->weapon;
    battle().update_fight_info(hunter._name() + "触发" + (weapon ? weapon->_name() : marking->_name()) +
                               "效果：增加10%体魄攻击和2.5%的速度");
}

void release_marks(const fight_character& fallen, const ref<fight_character>& killer) {
    const std::string prefix = fighter_key::lock_mark;
    for (const auto& [key, value] : fallen.datas) {
        if (!key.starts_with(prefix)) continue;
        const std::string name = key.substr(prefix.size());
        // The key is the prefix followed by the hunter's name. It is looked up among the living of
        // the opposite side, so a hunter who has fallen gains nothing.
        const ref<fight_character> hunter =
            find_first(fight_tool::side_members(fallen.is_enemy), [&](const auto& each) { return each->name == name; });
        if (hunter) honour_mark(*hunter, killer);
    }
}

}  // namespace

float fight_character::get_miss() const {
    float hit_chance = 1;
    // Chances to be hit multiply: dodges of 0.2 and 0.1 give 1 - 0.8 * 0.9 = 0.28, so sources
    // below 1 never add up to certainty.
    for (const float dodge : miss_values) hit_chance *= 1 - dodge;
    const bool is_in_cave = place().type == fight_place_type::zhizhudong;
    // The wind is sought in the realm's description, so rewording that text can change the dodge.
    if (contains_skill(skill_ids::wind_rider) && text::contains(place().info, "风")) hit_chance *= 0.8f;
    if (contains_skill(skill_ids::spider_step)) hit_chance *= is_in_cave ? 0.9f : 0.95f;
    if (contains_skill(skill_ids::spider_sense)) hit_chance *= is_in_cave ? 0.85f : 0.925f;
    if (const ref<skill> silk = find_skill(skill_ids::silk_divination); silk && is_in_cave) {
        hit_chance *= 1 - silk->get_data(skill_key::silk_dodge);
    }
    if (method_level(method_id::yaoming) > 0) hit_chance *= 0.9f;
    return 1 - hit_chance;
}

float fight_character::remove_gangqi(float pain, fight_lines& lines) {
    if (gangqi <= 0) return pain;
    if (pain <= gangqi) {
        gangqi -= pain;
        lines.push_back("伤害全部被罡气抵消了");
        return 0;
    }
    lines.push_back(text::format("罡气抵消了{0}伤害", gangqi));
    // A shield of 30 against 50 drops to 0 and lets 20 through. The message above has to read the
    // shield before it is cleared here.
    return pain - std::exchange(gangqi, 0.f);
}

void fight_character::change_hp(float value, ref<fight_character> attacker) {
    shift_hp(value);
    if (hp <= 0) dead(attacker);
}

void fight_character::shift_hp(float value) {
    if (is_dead()) return;
    hp = std::min(hp + value * difficulty_factor(is_enemy), hp_cap());
    const bool has_slave = contains_summon(summon_kind::sword_slave);
    // The floor comes after the cap and wins over it. With a maximum of 1000 and 150 left, a
    // scaled loss of 400 gives -250, raised to 100, so change_hp finds nobody dead.
    if (has_slave || find_buff(fight_buff_id::undying)) hp = std::max(hp, max_hp * 0.1f);
    if (has_slave) battle().update_fight_info("因为九幽剑奴血量不会低于10%");
    hp_change_check();
}

float fight_character::hp_cap() const {
    // A value of 30 caps the hit points at 70% of the maximum; from 100 up the cap is 0, not
    // negative.
    return max_hp * std::max(1 - 0.01f * buff_value(fight_buff_id::weeping_blood), 0.f);
}

float fight_character::recovery_hp_process(float value) {
    if (is_dead()) return 0;
    const ref<item> armour = base_character->zhuangbei;
    if (armour && armour->id == zhuangbei_id::healing_sachet) value *= 1.1f;
    // Nothing is healed, yet a blood flower below still sprouts.
    if (base_character->this_race == race::white_rhino_sprite) value = 0;
    change_hp(value);
    float_number(*this, value, {0, 1, 0});
    if (const ref<fight_buff> flower = find_buff(fight_buff_id::blood_flower)) sprout_flower(*this, *flower);
    return value;
}

void fight_character::change_mp(float value) {
    // Bounded by 0 and max_mp, and pay_upkeep relies on the zero; the number shown is the change
    // asked for.
    mp = std::max(std::min(mp + value, max_mp), 0.f);
    float_number(*this, value, color_tool::color_string_to_color("89A4C5"));
}

void fight_character::hp_change_check() {
    const ref<skill> resolve = find_skill(skill_ids::rhino_resolve);
    if (!resolve) return;
    const int from = to_int(get_data(fighter_key::guard_step));
    const int to = guard_step_after(from, hp / max_hp);
    if (from == to) return;
    set_data(fighter_key::guard_step, static_cast<float>(to));

    // Between steps 1 and 2 the change is 3%, between 0 and 1 it is 7%, and straight between 0 and
    // 2 it is 10%.
    const int percent = std::min(from, to) == 1 ? 3 : std::max(from, to) == 1 ? 7 : 10;
    const float factor = 1 + percent / 100.f;
    for (float* defence : {&strength_defence, &magic_defence}) {
        *defence = to > from ? *defence * factor : *defence / factor;
    }
    if (to > from)
        battle().update_fight_info(text::format("触发{0}效果：增加{1}%灵力和体魄防御", resolve->name, percent));
}

void fight_character::dead(ref<fight_character> killer) {
    // A second fatal blow must not add another wound or honour the marks again.
    if (is_dead()) return;
    block->is_dead = true;
    hp = 0;
    base_character->add_buff(buff_id::heavy_wound, 1);
    set_temp_hp();
    release_marks(*this, killer);
    after_death();
}

void fight_character::after_death() { absorb_fallen_summons(); }

void fight_character::absorb_fallen_summons() {
    const ref<skill> harvest = find_skill(skill_ids::summon_harvest);
    const float gain = harvest ? harvest->get_data(skill_key::fallen_summons) : 0;
    if (gain <= 0) return;
    // Cleared before the power is paid out, so the same summons are not counted twice.
    harvest->set_data(skill_key::fallen_summons, 0);
    base_character->change_power(gain, element::none);
    base_character->tell(text::format("因为{0}效果增加{1}修为", harvest->_name(), gain));
}

}  // namespace qingya
