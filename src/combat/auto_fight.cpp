// The actions of a combatant that the player does not control.

#include <algorithm>

#include "combat/battle_keys.hpp"
#include "combat/fight_character.hpp"
#include "combat/fight_plane.hpp"
#include "combat/fight_targets.hpp"
#include "combat/skill.hpp"
#include "combat/skill_system.hpp"
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/ids/fight_buff.hpp"
#include "core/ids/method.hpp"
#include "platform/log.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"

namespace qingya {
namespace {

// One of its best talismans if they outrank its skills, else null.
ref<item> choose_talisman(const fight_character& fc, const std::vector<ref<skill>>& skills) {
    // Sorted by rank with the best in front, which the next lines rely on.
    const std::vector<ref<item>> talismans = fc.get_can_use_fulu();
    if (fc.now_fulu || talismans.empty()) return nullptr;
    const item_rank best = talismans.front()->rank;
    // A talisman must strictly outrank the best skill, so a tie goes to the skill. Skills come
    // sorted by falling rank, so the front one is the best; with no skill ready, a talisman has to
    // beat none.
    if ((skills.empty() ? item_rank::none : skills.front()->rank) >= best) return nullptr;
    return rng::pick(filter(talismans, [best](const ref<item>& each) { return each->rank == best; }));
}

// Scores every skill by its first model, or 0 if it has none, and stores the score on the skill.
// The list must not be empty. Among equal scores the first wins, which is the one of higher rank
// because of the list's order.
ref<skill> choose_skill(const fight_character& fc, const std::vector<ref<skill>>& skills) {
    for (const ref<skill>& sk : skills) {
        sk->set_data(skill_key::score, sk->models.empty() ? 0 : skill_model(sk->models.front()).calculate_value(fc));
    }
    return std::ranges::max(skills, {}, [](const ref<skill>& sk) { return sk->get_data(skill_key::score); });
}

// Null when there is nobody to aim at.
ref<fight_character> choose_target(const fight_character& fc, target_type aim) {
    if (aim == target_type::enemy_all || aim == target_type::our_all) {
        return fight_character::placeholder(skill_model::get_target_string(aim));
    }
    const fight_tool::fighters candidates = fight_tool::targets_of(fc, aim);
    if (candidates.empty()) return nullptr;
    // Picks the lowest health in absolute terms, not as a share of the maximum: 90 of 1000 goes
    // before 100 of 100.
    return std::ranges::min(candidates, {}, [](const ref<fight_character>& each) { return each->hp; });
}

// A talisman comes first, then the best-scored skill, and waiting is the fallback when no skill is
// ready or nobody can be aimed at.
void act(fight_character& fc) {
    const std::vector<ref<skill>> skills = fc.get_can_use_skill_list();
    if (const ref<item> talisman = choose_talisman(fc, skills)) return fc.use_fulu(talisman);
    if (skills.empty()) return fc.null_run();
    const ref<skill> chosen = choose_skill(fc, skills);
    const ref<fight_character> target = choose_target(fc, chosen->aim());
    target ? chosen->run(target) : fc.null_run();
}

}  // namespace

void fight_character::auto_fight() {
    if (find_buff(fight_buff_id::golden_wheel)) return;
    // If guarded reports that the action failed, the combatant waits instead, so its turn still
    // ends in an action.
    if (!guarded([this] { act(*this); })) null_run();
}

void fight_character::null_run() {
    // At a quarter of the maximum or less the turn goes to regaining mp, unless the method's
    // mp_type is zero. With max_mp 200 that means at 50 or below, and tiaoxi then restores 60 for
    // the full type or 40 for the others.
    if (mp <= max_mp * 0.25f && method()->mp_type != mp_type::zero) return tiaoxi();
    battle().update_fight_info(_name() + "在观察形势");
}

void fight_character::tiaoxi() {
    const float regained = max_mp * (method()->mp_type == mp_type::full ? 0.3f : 0.2f);
    change_mp(regained);
    battle().update_fight_info(text::format("{0}通过调息恢复{1}真气", _name(), regained));
    // The healing below needs yaoming at its highest level; for everyone else the action ends
    // here.
    if (method_level(method_id::yaoming) < skill_system::max_level) return;
    recovery_hp_process(max_hp * 0.1f);
    battle().update_fight_info(_name() + "触发" + method()->_name() + "效果：恢复10%最大生命");
}

void fight_character::use_fulu(ref<item> talisman) {
    talisman->fulu_process(self());
    battle().update_fight_info(_name() + "催动符箓-" + talisman->_name());
    // Sets the gauge instead of adding to it, so the next turn starts from 70% whatever was left
    // over.
    _speed = gauge_max() * 0.7f;
}

std::vector<ref<item>> fight_character::get_can_use_fulu() const {
    auto usable = filter(base_character->this_bag->get_range_by_type(item_type::fulu), [](const ref<item>& each) {
        return each->use_value() > 0 && !contains(item::dis_use_fulu, each->id);
    });
    item::sort_item_by_rank(usable);
    return usable;
}

std::vector<ref<skill>> fight_character::get_can_use_skill_list() {
    // A skill that costs exactly the remaining mp still counts as usable.
    auto usable =
        filter(skill_list, [this](const ref<skill>& sk) { return sk->is_ready() && sk->get_mp(self()) <= mp; });
    // A stable sort keeps skills of equal rank in the order of skill_list, which in turn settles
    // ties in choose_skill.
    std::ranges::stable_sort(usable, std::greater(), [](const ref<skill>& sk) { return sk->rank; });
    return usable;
}

bool fight_character::have_fight_item() const {
    return !base_character->this_bag->get_range_by_type(item_type::fight_item).empty();
}

}  // namespace qingya
