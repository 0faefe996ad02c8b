/*
 * Keeps a character's ranks, one power_rank track per pr_type, and answers questions about them.
 * change_power_rank raises a track, records the best rank in datas, and for the player's jianyi
 * track brings the toad demon errand into line with that best rank. Lookups come in two forms: one
 * gives null for a track that isn't held, the other builds a track of rank 0.
 */
#include <algorithm>

#include "core/character.hpp"
#include "core/character_tool.hpp"
#include "core/data_keys.hpp"
#include "core/ids/event.hpp"
#include "core/ids/method.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/task.hpp"
#include "core/ids/wudao.hpp"
#include "core/messages.hpp"
#include "core/power_rank.hpp"
#include "platform/numbers.hpp"
#include "world/data_manager.hpp"
#include "world/task_manager.hpp"

namespace qingya {
namespace {

// change_power and the tip each read the stored amount afresh through held(), so the reset to 0
// has to come last; any earlier and they would see nothing.
void release_held_cultivation(const ref<character>& c) {
    const auto held = [&] { return c->get_data(character_key::held_cultivation); };
    if (!contains(c->wudao, wudao_id::stored_cultivation) || held() <= 0) return;
    c->change_power(held(), element::none);
    game_tips::wudao_tip(c, wudao_id::stored_cultivation, {held()});
    c->set_data(character_key::held_cultivation, 0);
}

// The sword elder's errand is on offer only while the player stands at the third sword realm.
void update_toad_demon_errand(int best_sword_realm) {
    const auto elder = character_tool::find_character_by_id(npc_id::sword_elder);
    auto& quests = *game().tam;
    if (best_sword_realm == 3) {
        quests.process_task(task_id::reach_sword_realm_three);
        if (!elder || !character_tool::find_character_by_id(npc_id::sword_senior_sister)) return;
        quests.add_task(task_id::hear_of_toad_demon);
        // This can run again while the best rank is still 3, so the old offer is taken away first
        // to keep a single one.
        elder->remove_jiaohu(event_id::toad_demon_errand);
        elder->add_jiaohu("妖物作乱", event_id::toad_demon_errand, 20, true);
    } else if (best_sword_realm > 3) {
        if (quests.contains(task_id::hear_of_toad_demon)) quests.remove_task(task_id::hear_of_toad_demon);
        if (elder) elder->remove_jiaohu(event_id::toad_demon_errand);
    }
}

}  // namespace

// Starts from the first track, so an empty power_ranks makes at(0) throw. The comparison is
// strict, so among equal ranks the earlier track wins.
ref<power_rank> character::find_max_power_rank() const {
    ref<power_rank> highest = power_ranks.at(0);
    for (const auto& track : power_ranks) {
        if (track->rank > highest->rank) highest = track;
    }
    return highest;
}

int character::max_rank() const { return find_max_power_rank()->rank; }

ref<power_rank> character::get_power_rank(pr_type type) const {
    return find_first(power_ranks, [&](const ref<power_rank>& track) { return track->type == type; });
}

// A track built here isn't added to power_ranks; the caller must store it if it is to last.
ref<power_rank> character::find_power_rank(pr_type type) {
    if (auto held = get_power_rank(type)) return held;
    auto missing = make_ref<power_rank>(type);
    missing->rank = 0;
    missing->master = self();
    return missing;
}

// A held track moves up but not down, while a track not yet held is stored at whatever rank is
// given.
void character::change_power_rank(pr_type type, int rank) {
    const auto track = find_power_rank(type);
    if (!contains(power_ranks, track)) {
        track->rank = rank;
        power_ranks.push_back(track);
    } else if (track->rank < rank) {
        track->rank = rank;
        if (type == pr_type::none) release_held_cultivation(self());
    }

    const std::string best_key = "power_rank_" + std::string(enum_name(type));
    // With 4 on record, a call with rank 3 leaves the best at 4, so the errand is withdrawn rather
    // than offered again.
    const int best = std::max(rank, to_int(get_data(best_key)));
    set_data(best_key, static_cast<float>(best));
    if (is_player() && type == pr_type::jianyi) update_toad_demon_errand(best);
}

int character::get_yujian_num() const {
    const auto track = get_power_rank(pr_type::jianyi);
    return track && now_skill_system == method_id::flying_sword ? 2 * track->rank : 0;
}

}  // namespace qingya
