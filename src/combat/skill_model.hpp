#pragma once

#include <string>
#include <vector>

#include "core/enums.hpp"
#include "core/fwd.hpp"

namespace qingya {

enum class value_type { lingli, tishu };
enum class calculate_ways { baifenbi, guding };
enum class target_type { enemy, our, me, enemy_all, our_all, none, all_single, all };

// The first field of an effect string.
namespace model_id {
inline constexpr int damage = 0;
inline constexpr int raise_attack = 1;
inline constexpr int regain_qi = 2;
inline constexpr int described_damage = 3;
inline constexpr int ignore_defence = 4;
inline constexpr int lower_attack = 5;
inline constexpr int heal_by_attack = 6;
inline constexpr int raise_defence = 7;
inline constexpr int add_status = 8;
inline constexpr int ammunition = 9;
inline constexpr int open_realm = 10;
inline constexpr int critical_chance = 11;
inline constexpr int shorten_gauge = 12;
inline constexpr int summon = 13;
inline constexpr int flying_swords = 14;
inline constexpr int remove_statuses = 15;
inline constexpr int shield = 16;
inline constexpr int drain_hp = 17;
inline constexpr int lower_defence = 18;
inline constexpr int true_damage = 19;
inline constexpr int passive_raise = 20;
inline constexpr int cannot_miss = 21;
inline constexpr int heal = 22;
}  // namespace model_id

// One parsed effect string: "id=target=way=value=value type", then extras that depend on the id.
struct skill_model {
    int id = 0;
    std::string name;
    std::string data_string;
    value_type vt = value_type::lingli;
    calculate_ways cw = calculate_ways::baifenbi;
    target_type tt = target_type::enemy;
    std::vector<float> values;
    element elements = element::none;  // `none` stands for the user's own element.

    skill_model() = default;
    // Throws std::invalid_argument when a needed field is missing or not a number.
    explicit skill_model(const std::string& effect);

    static std::vector<std::string> spilt_model(const std::string& effect);
    static target_type get_target(const std::string& effect);
    static std::string get_target_string(target_type target);
    static std::string get_value_type_string(value_type type);
    static std::string get_fight_value_type_name(int index);

    // Entry `index` of `values`; 0 when the string ends before it.
    float value(std::size_t index = 0) const;
    // The attack of `actor` that this effect scales with.
    float attack_of(const fight_character& actor) const;
    // The amount in the hands of `actor`; `factor` is the strength of a talisman.
    float calculate_value(const fight_character& actor, float factor = 1) const;
    std::string get_editor_info() const;
};

}  // namespace qingya
