/*
 * Fires the ammunition chosen for this turn at one target. Bonuses from the archer's weapon are
 * gathered once, each kind of ammunition then fires its shots from its own copy of that record,
 * and the bag is charged at the end.
 */
#include "combat/fight_plane.hpp"
#include "combat/skill_use.hpp"
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/data_keys.hpp"
#include "core/ids/items.hpp"
#include "core/ids/talent.hpp"
#include "platform/numbers.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"

namespace qingya {
namespace {

// The kind of ammunition that a hunter may get back.
constexpr float recoverable_kind = 1;

// Reads the target's max_hp, so a target must exist. Only the sleeve crossbow gets past the second
// check; on the user's first run it also returns a quarter of the gauge and adds 4% of the
// target's maximum health as extra pain.
pain_info ready_weapon(skill_use& use) {
    pain_info shot = use.hit;
    const character& archer = *use.actor.base_character;
    if (archer.wields(weapon_id::heavy_bow)) shot.remove_defence += 0.1f;
    if (!archer.wields(weapon_id::sleeve_crossbow)) return shot;
    shot.pain_type.push_back(skill_class::hide_weapon);
    shot.crit_pro += 0.1f;
    if (use.actor.run_timer == 1) {
        use.actor._speed += use.actor.gauge_max() * 0.25f;
        shot.extra_pain += use.target->max_hp * 0.04f;
    }
    return shot;
}

// Returns the damage dealt. The shots of one kind share their record, so what one hit gathers carries over to the next.
float fire(skill_use& use, pain_info shot, const item& ammunition, int count) {
    const ref<item> weapon = use.actor.base_character->weapon;
    const float attack = ammunition.get_data("value_type") == 0 ? use.actor.magic_attack : use.actor.strength_attack;
    // With a weapon factor of 0.5, an ammunition factor of 1.2 and an attack of 100, the base is
    // 1.5 * 1.2 * 100 = 180. Without a weapon it is 120.
    const float damage = (1 + (weapon ? weapon->get_data(item_key::damage_factor) : 0)) *
                         ammunition.get_data(item_key::damage_factor) * attack;
    shot.e = static_cast<element>(to_int(ammunition.get_data("pain_element")));
    if (ammunition.id == bullet_id::piercing_bolt) shot.remove_defence += 0.15f;
    float total = 0;
    for (int fired = 0; fired < count; ++fired) {
        // The base is set anew for each shot, because the record is reused from the previous one.
        shot.set_base_pain(damage);
        use.target->all_pain_process(shot, use.actor.self(), use.lines);
        use.say(ammunition._name() + "造成" + shot.get_pain_string() + "伤害");
        total += shot.pain;
    }
    return total;
}

void spend(skill_use& use, const ref<item>& ammunition, int count) {
    int saved = 0;
    if (game().player->has_talent(talent_id::hunter) &&
        ammunition->get_data(item_key::ammunition_kind) == recoverable_kind) {
        // Each shot has its own 30% chance to be saved: of 5 shots with 2 saved, 3 leave the bag.
        for (int shot = 0; shot < count; ++shot) saved += rng::chance(0.3f);
    }
    use.actor.base_character->this_bag->lower_entry(ammunition, count - saved);
    if (saved > 0) use.say(text::format("节省了{0}弹药", saved));
}

}  // namespace

std::string shoot_ammunition(skill_use& use) {
    // Taking the list also empties it, so the same choice can't be fired twice. Without a target
    // the choice is dropped but no ammunition is spent.
    const auto chosen = std::exchange(battle().bullet_list, {});
    if (!use.target) return "";
    const pain_info shot = ready_weapon(use);
    float total = 0;
    for (const auto& [ammunition, count] : chosen) total += fire(use, shot, *ammunition, count);
    for (const auto& [ammunition, count] : chosen) spend(use, ammunition, count);
    return text::format("造成{0}伤害(总伤害)", total);
}

}  // namespace qingya
