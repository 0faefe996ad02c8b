/*
 * Holds the arithmetic and the queries of a single hit: `pain` is the running amount that
 * modifiers change, while `base_pain` keeps the amount it started from.
 */
#include "combat/pain_info.hpp"

#include <array>

#include "combat/fight_lines.hpp"
#include "combat/skill.hpp"

namespace qingya {

pain_info::pain_info(float amount, element kind, ref<skill> source)
    : pain(amount), base_pain(amount), e(kind), sk(std::move(source)) {}

bool pain_info::is_weapon_type(const std::vector<skill_class>& classes) {
    static constexpr std::array weapons = {skill_class::bian,  skill_class::jianyi, skill_class::gun, skill_class::dao,
                                           skill_class::qiang, skill_class::chui,   skill_class::bow};
    return any_of(classes, [](skill_class each) { return contains(weapons, each); });
}

void pain_info::change_pain(float share) {
    // Shares compound on the current amount: 100 raised by 0.2 twice is 144. A true hit still
    // takes raises but ignores cuts, so -0.3 leaves its 100 at 100.
    if (share >= 0 || !is_true) pain *= 1 + share;
}

void pain_info::set_base_pain(float amount) { pain = base_pain = amount; }

std::string pain_info::get_pain_string() const { return fight_tool::process_pain_num(pain, e); }

bool pain_info::has_class(skill_class value) const { return contains(pain_type, value); }

bool pain_info::is_from(int skill_id) const { return sk && sk->id == skill_id; }

bool pain_info::skill_has_class(skill_class value) const { return sk && sk->has_class(value); }

}  // namespace qingya
