/*
 * Plays out one breakthrough attempt by a character. Success raises its ranks and methods, failure
 * stores a better chance for the next attempt, and either way the outcome is noted in its recent
 * events. Members of two sects may then gain a sword skill or a talisman.
 */
#include "core/npc_breakthrough.hpp"

#include <algorithm>

#include "combat/skill.hpp"
#include "combat/skill_system.hpp"
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/ids/items.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/skill.hpp"
#include "core/item.hpp"
#include "core/outfitting.hpp"
#include "core/power_rank.hpp"
#include "core/random_tool.hpp"
#include "platform/random.hpp"

namespace qingya {
namespace {

using power_rank_tool::top_rank;

const std::string gathered_chance_key = "tupo_jilei";

// The story needs these three at the realm that it gave them.
bool stays_at_its_realm(const character& c) {
    return c.id == npc_id::sword_elder || c.id == npc_id::shanhai_friend || c.id == npc_id::winery_master;
}

// The caller has checked that the main rank is below top_rank; the other tracks are checked here
// one by one.
void advance_everything(character& c) {
    c.change_power_rank(pr_type::none, c.find_power_rank(pr_type::none)->rank + 1);
    // Loops over a copy, so it stays valid even if change_power_rank alters the list.
    for (const auto& track : std::vector(c.power_ranks)) {
        if (track->type != pr_type::none && track->rank < top_rank) c.change_power_rank(track->type, track->rank + 1);
    }
    for (const auto& method : c.skill_system_library) method->level_up();
}

void study_swordplay(character& c) {
    const auto method = c.find_now_skill_system();
    const int skill_id = rng::chance(0.5f) ? skill_ids::falling_star_sword : skill_ids::sky_rending_sword;
    for (auto& slot : method->skill_slots) {
        // -1 marks an empty slot. Only the first one is filled; with none free, nothing is learned
        // or noted.
        if (slot.skill_id != -1) continue;
        slot.skill_id = skill_id;
        c.add_near_list("突破后精研剑术，习得《" + skill::get_skill_by_id(skill_id)->_name() + "》");
        return;
    }
}

void remake_weakest_talisman(const ref<character>& c) {
    const auto held = c->this_bag->get_range_by_type(item_type::fulu);
    // Without any talisman this is the end iterator, and the river talisman is given instead.
    const auto weakest = std::ranges::min_element(held, {}, [](const ref<item>& i) { return i->rank; });
    outfitting::give_bound_talisman(c, weakest == held.end() ? fulu_id::river : (*weakest)->id, c->max_rank(),
                                    c->max_rank());
}

}  // namespace

void attempt_npc_breakthrough(ref<character> c) {
    if (c->find_power_rank(pr_type::none)->rank >= top_rank || stays_at_its_realm(*c)) return;

    // Each failure adds 0.1 to the base of 0.2, so after two failures the chance passed on is 0.4.
    const float gathered = c->get_data(gathered_chance_key);
    const bool succeeded = random_tool::random_value(c, gathered + 0.2f, true);
    if (succeeded) {
        advance_everything(*c);
    } else {
        c->set_data(gathered_chance_key, gathered + 0.1f);
    }
    c->add_near_list(std::string("尝试突破,") + (succeeded ? "经过不懈的努力突破成功！" : "可惜失败了"));

    // max_rank is read after the attempt, so a rank just gained counts.
    if (c->team == team_type::jianyi && c->max_rank() == 4 && c->main_element() == element::strength)
        study_swordplay(*c);
    if (c->team == team_type::yaocang) remake_weakest_talisman(c);
}

}  // namespace qingya
