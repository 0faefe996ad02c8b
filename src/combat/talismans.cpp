// A talisman in hand lends its skills in place of its holder's own.

#include <cmath>
#include <map>
#include <ranges>

#include "combat/fight_character.hpp"
#include "combat/skill.hpp"
#include "core/data_keys.hpp"
#include "core/ids/skill.hpp"
#include "core/item.hpp"
#include "platform/text.hpp"

namespace qingya {
namespace {

constexpr std::string_view skill_key_prefix = item_key::granted_skill;
// Stands for the talisman's power in the texts and effects of its skills.
constexpr std::string_view power_mark = "1000";
// Stands in a description for a share of that power, which is given here by skill.
constexpr std::string_view share_mark = "###";
const std::map<int, float> described_shares = {{skill_ids::water_curtain, 0.5f}, {skill_ids::still_water, 0.375f}};

// Skill id to its power at rank 0.
ordered_map<int, float> skills_of(const item& talisman) {
    ordered_map<int, float> skills;
    for (const auto& [key, power] : talisman.datas) {
        if (text::contains(key, skill_key_prefix)) {
            skills[text::parse_int(text::replace_all(key, skill_key_prefix, ""))] = power;
        }
    }
    return skills;
}

void empower(skill& sk, float power) {
    const std::string amount = text::number(power);
    for (std::string& model : sk.models) model = text::replace_all(model, power_mark, amount);
    sk.info = text::replace_all(sk.info, power_mark, amount);
    if (const float share = value_or(described_shares, sk.id)) {
        sk.info = text::replace_all(sk.info, share_mark, text::fixed(power * share, 0));
    }
}

bool is_usable(const ref<skill>& sk) { return sk->can_use; }

}  // namespace

void item::fulu_process(ref<fight_character> holder) {
    holder->temp_skill_list = filter(holder->skill_list, is_usable);
    std::ranges::reverse(holder->temp_skill_list);
    std::erase_if(holder->skill_list, is_usable);
    holder->now_fulu = self();
    for (const auto& [skill_id, power] : skills_of(*this)) {
        // Passive skills outlast the talisman; taking it up again must not pile them up.
        if (holder->contains_skill(skill_id)) continue;
        const ref<skill> lent = holder->add_new_skill(skill_id);
        lent->rank = rank;
        empower(*lent, std::ldexp(power, static_cast<int>(rank)));
    }
}

void item::return_fulu(ref<fight_character> holder) {
    std::erase_if(holder->skill_list, is_usable);
    append(holder->skill_list, std::exchange(holder->temp_skill_list, {}));
    holder->now_fulu = nullptr;
}

}  // namespace qingya
