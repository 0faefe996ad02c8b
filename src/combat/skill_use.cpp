/*
 * Carries out one use of a skill in battle. `skill::run` gathers the skill, actor, target,
 * talisman strength, prepared hit and log lines in one `skill_use`, which the steps below read and
 * change in turn. Payment comes first because a talisman's remaining power sets the factor for
 * what follows, and the hit is prepared before the effects run. The sword, burning and intent
 * follow-ups come after the skill's own work, and the collected lines are handed to the log at the
 * end.
 */
#include "combat/skill_use.hpp"

#include "combat/battle_keys.hpp"
#include "combat/fight_plane.hpp"
#include "combat/fight_targets.hpp"
#include "combat/skill_system.hpp"
#include "core/character.hpp"
#include "core/data_keys.hpp"
#include "core/ids/fight_buff.hpp"
#include "core/ids/method.hpp"
#include "core/ids/skill.hpp"
#include "core/ids/talent.hpp"
#include "core/ids/wudao.hpp"
#include "core/item.hpp"
#include "core/power_rank.hpp"
#include "platform/text.hpp"

namespace qingya {
namespace {

using text::format;

// Pays the skill's cost from the talisman's stored power. With 30 left and a cost of 40, the store
// drops to 0 and the factor becomes 0.75, logged as a loss of 25%.
void drain_talisman(skill_use& use, item& talisman) {
    if (const int level = value_or(use.actor.base_character->wudao, wudao_id::thrifty_talismans)) {
        use.say(format("{0}触发威能流转效果：符箓威能消耗减少{1}%", use.actor._name(), level * 5));
    }
    const float cost = use.sk.get_mp();
    const float power = std::max(talisman.use_value(), 0.f);
    talisman.set_data(item_key::use_value, std::max(power - cost, 0.f));
    // Also covers a cost of zero, so the division below cannot divide by zero.
    if (power >= cost) return;
    use.factor = power / cost;
    use.say(format("因为符箓的威能不足导致效果减少{0}%", text::fixed((1 - use.factor) * 100, 0)));
}

// Runs after `drain_talisman`, which overwrites the factor. Starting from 0.75, strong talismans
// at level 2 add 0.1 to make 0.85. A talisman made by someone else then loses 60% less 5% per
// yaocang rank: at rank 4 that is 40%, leaving 0.85 * 0.6 = 0.51. The maker and holders of the
// affinity talent skip this loss.
void weigh_talisman(skill_use& use, const item& talisman) {
    character& user = *use.actor.base_character;
    if (const int level = value_or(user.wudao, wudao_id::strong_talismans)) {
        use.say(format("{0}触发强能符箓效果：符箓效果加强{1}%", use.actor._name(), level * 5));
        use.factor += 0.05f * level;
    }
    if (talisman.get_data(item_key::maker) == user.id || user.has_talent(talent_id::talisman_affinity)) return;
    const int spared = user.find_power_rank(pr_type::yaocang)->rank * 5;
    use.say(format("因为符箓并非其炼制者使用效果减少{0}%(因为符箓境界减免{1}%)", 60 - spared, spared));
    use.factor *= 1 - (60 - spared) / 100.f;
}

// A talisman skill used with no talisman in hand falls through to the qi branch. Qi stops at zero,
// and a shortage does not halt the skill here.
void pay_cost(skill_use& use) {
    const ref<item> talisman = use.sk.has_class(skill_class::fulu) ? use.actor.now_fulu : nullptr;
    if (talisman) {
        // `run` puts its heading before the first line. If no effect text is inserted ahead of it,
        // this empty line takes the heading instead of a talisman message.
        use.say("");
        drain_talisman(use, *talisman);
        weigh_talisman(use, *talisman);
    } else {
        use.actor.mp = std::max(use.actor.mp - use.sk.get_mp(use.actor.self()), 0.f);
    }
    // `run_skills` lowers this counter by one at the actor's round end.
    if (use.sk.cd > 0) use.sk.set_data(skill_key::cooldown, use.sk.cd);
}

// Repeated defence and critical effects add up, while the two flags are simply switched on. Skills
// outside the talisman class leave the hit's element as it was.
void prepare_hit(skill_use& use, const std::vector<skill_model>& effects) {
    if (use.sk.has_class(skill_class::fulu)) use.hit.e = use.sk.e;
    use.hit.sk = use.sk.self();
    use.hit.pain_type = use.sk.s_class;
    for (const skill_model& model : effects) {
        if (model.id == model_id::ignore_defence) use.hit.remove_defence += model.value();
        if (model.id == model_id::critical_chance) use.hit.crit_pro += model.value();
        if (model.id == model_id::true_damage) use.hit.is_true = true;
        if (model.id == model_id::cannot_miss) use.hit.cant_miss = true;
    }
}

void apply_effects(skill_use& use, const std::vector<skill_model>& effects) {
    for (const skill_model& model : effects) {
        // Run before the insertion point is taken, since an effect may add lines itself and so
        // invalidate an earlier iterator.
        const std::string result = apply_effect(use, model);
        // The first effect finishes the sentence that names the skill.
        use.lines.insert(&model == &effects.front() ? use.lines.begin() : use.lines.end(), result);
    }
}

// Keen sword gives 10% at level 1, 20% at level 2 and 40% at level 3. It takes precedence:
// hunter's 20% per level counts when keen sword is absent.
float intent_share(const fight_character& actor) {
    const int keen = actor.method_level(method_id::keen_sword);
    return keen == 1 ? 0.1f : keen > 1 ? 0.2f * (keen - 1) : 0.2f * actor.method_level(method_id::hunter);
}

// Strikes a single living opponent after a sword skill. It builds its own hit, so the modifiers in
// `use.hit` do not carry over. With 200 sword intent and a share of 0.4 the hit starts at 80.
void follow_with_intent(skill_use& use) {
    if (!use.target || use.target->is_dead() || use.target->is_enemy == use.actor.is_enemy) return;
    const float share = intent_share(use.actor);
    if (!use.sk.has_class(skill_class::sword) || share == 0) return;
    pain_info hit(share * use.actor.sword_intent(), element::strength);
    hit.pain_type = {skill_class::jianyi};
    use.target->all_pain_process(hit, use.actor.self(), use.lines);
    use.say(use.actor._name() + "对" + use.target->_name() + "额外造成" + hit.get_pain_string() + "剑意伤害");
}

// Charges 50 fire damage per point of the skill's qi price, so a price of 4 burns for 200. The
// price counts in full even if the actor had less qi to pay, and the damage is credited to the
// mark's source.
void burn_for_qi(skill_use& use) {
    const ref<fight_buff> mark = use.actor.find_buff(fight_buff_id::burning_mark);
    if (!mark || use.sk.has_class(skill_class::fulu)) return;
    pain_info hit(use.sk.get_mp(use.actor.self()) * 50, element::fire);
    use.actor.all_pain_process(hit, mark->source(), use.lines);
    use.say(use.actor._name() + "因为" + mark->name + "受到" + hit.get_pain_string() + "伤害");
}

void temper_intent(skill_use& use) {
    const int level = use.actor.method_level(method_id::gold_sword);
    const ref<power_rank> track = use.actor.base_character->get_power_rank(pr_type::jianyi);
    if (level == 0 || use.sk.e != element::gold || !track) return;
    // Method levels 1 to 3 give 1, levels 4 and 5 give 2, and level 6 gives 4.
    const float gain = level >= 6 ? 4 : level >= 4 ? 2 : 1;
    track->change_jianyi(gain);
    use.actor.base_character->tell(format("触发{0}效果：剑意+{1}", use.actor.method()->_name(), gain));
}

}  // namespace

void skill::run(ref<fight_character> target) {
    const ref<skill> held = self();  // A skill may leave its user's list while it runs.
    const ref<fight_character> actor = battle().now_run_fc;
    // A copy, so an effect that alters `models` cannot disturb the loops over it.
    const std::vector<skill_model> effects(models.begin(), models.end());
    const std::string heading = target ? actor->_name() + "对" + actor->name_for(*target) + "使用" + _name() : "";
    // A target without a block is passed on as null, so single-target steps such as
    // `follow_with_intent` skip it.
    skill_use use{*this, *actor, target && target->block ? target : nullptr};

    pay_cost(use);
    prepare_hit(use, effects);
    apply_effects(use, effects);
    process_skill_by_id(use);
    follow_with_intent(use);
    burn_for_qi(use);
    temper_intent(use);

    if (id == skill_ids::molten_volley) return;  // Each of its shots is an entry of its own.
    if (use.lines.empty()) use.say("");
    use.lines.front().insert(0, heading);
    fight_tool::process_fight_info(use.lines);
}

}  // namespace qingya
