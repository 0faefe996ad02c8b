/*
 * Holds the small queries and changes on a combatant that the rest of the battle code builds on.
 * Statistics changed here belong to the battle's view of the character; set_temp_hp is what
 * carries hit points and qi back to base_character. Skill queries all go through find_skill, and
 * loose numbers are kept in datas under string keys. Some members work without a tile, but
 * gauge_max needs one.
 */
#include "combat/fight_character.hpp"

#include <algorithm>
#include <numeric>

#include "combat/battle_keys.hpp"
#include "combat/fight_plane.hpp"
#include "combat/skill.hpp"
#include "combat/skill_system.hpp"
#include "core/character.hpp"
#include "core/color_tool.hpp"
#include "core/screens.hpp"

namespace qingya {
namespace {

// The shares add up and do not compound: -0.3 and 0.1 give 0.8. An empty list gives 1, which
// leaves damage unchanged.
float damage_factor(const std::vector<float>& shares) { return std::accumulate(shares.begin(), shares.end(), 1.f); }

}  // namespace

// Only the name is filled in, so members that go through base_character or the tile must not be
// called on it.
ref<fight_character> fight_character::placeholder(const std::string& caption) {
    const auto side = make_ref<fight_character>();
    side->name = caption;
    return side;
}

std::string fight_character::_name() const { return color_tool::tagged(name, is_enemy ? "FF0000" : "00FF00"); }

std::string fight_character::name_for(const fight_character& other) const {
    return &other == this ? "自身" : other._name();
}

// Death is a flag on the tile, not a matter of hit points; without a tile the answer is false.
bool fight_character::is_dead() const { return block && block->is_dead; }

bool fight_character::is_player_controlled() const { return !is_enemy && !is_help; }

float fight_character::get_power() const { return gold + wood + water + fire + ground + strength; }

float fight_character::get_element_value(element kind) const {
    switch (kind) {
        case element::wood: return wood;
        case element::water: return water;
        case element::fire: return fire;
        case element::ground: return ground;
        case element::strength: return strength;
        default: return gold;
    }
}

float fight_character::best_attack() const { return std::max(strength_attack, magic_attack); }

float fight_character::sword_intent() const { return get_data(fighter_key::sword_intent); }

bool fight_character::is_body_cultivator() const { return strength > gold + wood + water + fire + ground; }

ref<skill_system> fight_character::method() const { return base_character->find_now_skill_system(); }

int fight_character::method_level(int id) const { return base_character->now_skill_system == id ? method()->level : 0; }

// The fallback is static so that the returned reference stays valid when there is no tile.
const fight_place& fight_character::place() const {
    static const fight_place nowhere;
    return block ? battle().place_of(!is_enemy) : nowhere;
}

// Returned by reference so that statuses can scale the threshold in place.
float& fight_character::gauge_max() const { return block->gauge_max; }

// A fighter at full health stays full, and others are only capped. Raising 100 to 150 turns 100
// hit points into 150 but leaves 80 at 80; lowering it to 60 cuts 80 to 60. The comparison needs
// the old max_hp, so that is replaced last.
void fight_character::set_max_hp(float value) {
    hp = hp == max_hp ? value : std::min(hp, value);
    max_hp = value;
}

void fight_character::change_all_value(float factor) {
    for (float* value : {&speed, &magic_attack, &magic_defence, &strength_attack, &strength_defence, &max_hp, &hp}) {
        *value *= factor;
    }
}

float fight_character::get_magic_remove() const { return damage_factor(magic_remove); }

float fight_character::get_strength_remove() const { return damage_factor(strength_remove); }

void fight_character::change_miss(float chance) {
    if (!remove_first(miss_values, -chance)) miss_values.push_back(chance);
}

bool fight_character::contains_skill(int id) const { return find_skill(id) != nullptr; }

ref<skill> fight_character::find_skill(int id) const {
    return find_first(skill_list, [id](const ref<skill>& each) { return each->id == id; });
}

ref<skill> fight_character::find_running_skill(int id) const {
    const ref<skill> held = find_skill(id);
    return held && held->get_data(skill_key::running) > 0 ? held : nullptr;
}

// The skill's master is the underlying character, not this combatant. A skill already held is not
// checked for, so a second call adds a second entry.
ref<skill> fight_character::add_new_skill(int id) {
    const ref<skill> added = skill::get_skill_by_id(id);
    added->master = base_character;
    skill_list.push_back(added);
    return added;
}

bool fight_character::is_summon_of_kind(int kind) const { return is_summon && base_character->id == kind; }

bool fight_character::contains_summon(int kind) const {
    return any_of(summon_list, [kind](const ref<fight_character>& each) { return each->is_summon_of_kind(kind); });
}

void fight_character::set_data(const std::string& key, float value) { datas[key] = value; }

bool fight_character::contains_data(const std::string& key) const { return contains(datas, key); }

float fight_character::get_data(const std::string& key) const { return value_or(datas, key); }

void fight_character::remove_data(const std::string& key) { datas.erase(key); }

void fight_character::set_temp_hp(float value) {
    // The floor of a tenth lets a fallen fighter leave with some health: 30 of 1000 is written
    // back as 100.
    if (value == 0) value = std::max(hp, max_hp * 0.1f);
    // Maxima that a battle has raised end with it.
    base_character->hp = std::min(value, base_character->max_hp);
    // For methods of other types the character's own qi stays as it was before this call.
    if (method()->mp_type == mp_type::half) base_character->mp = std::min(mp, base_character->max_mp);
    if (base_character->is_player()) main_screen().update_hp_mp_slider();
}

}  // namespace qingya
