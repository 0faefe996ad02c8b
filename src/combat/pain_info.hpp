#pragma once

#include <string>
#include <vector>

#include "core/enums.hpp"
#include "core/fwd.hpp"
#include "platform/ref.hpp"

namespace qingya {

// `buff` is damage dealt by a status: it is neither reduced nor dodged.
enum class pain_type { none, buff };

// One hit on its way through the attacker's modifiers, the defences and its resolution.
struct pain_info {
    float pain = 0;
    float base_pain = 0;
    float remove_defence = 0;  // The share of the defence that is ignored.
    bool is_pojia = false;     // Armour-piercing: skips the defender's reductions.
    bool is_true = false;      // Skips them too, and nothing else lowers it.
    bool cant_miss = false;
    std::vector<skill_class> pain_type;
    qingya::pain_type type = qingya::pain_type::none;
    element e = element::gold;
    float crit_pro = 0;
    float extra_pain = 0;  // Added after a critical hit has doubled the rest.
    ref<skill> sk;

    pain_info() = default;
    pain_info(float amount, element kind, ref<skill> source = nullptr);

    static bool is_weapon_type(const std::vector<skill_class>& classes);

    // A relative change: 0.2 is 20% more.
    void change_pain(float share);
    void set_base_pain(float amount);
    std::string get_pain_string() const;

    bool has_class(skill_class value) const;
    bool is_from(int skill_id) const;
    // Whether the skill behind the hit, if there is one, has the class.
    bool skill_has_class(skill_class value) const;
};

}  // namespace qingya
