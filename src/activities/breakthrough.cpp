// Preparing a breakthrough, the attempt and what follows from it.
#include "activities/breakthrough.hpp"

#include <algorithm>

#include "activities/action_menu.hpp"
#include "activities/breakthrough_terms.hpp"
#include "combat/skill_system.hpp"
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/event.hpp"
#include "core/ids/method.hpp"
#include "core/ids/place.hpp"
#include "core/ids/task.hpp"
#include "core/item_picker.hpp"
#include "core/messages.hpp"
#include "core/power_rank.hpp"
#include "core/random_tool.hpp"
#include "core/scene_state.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/organization.hpp"
#include "world/place_entity.hpp"
#include "world/team.hpp"

namespace qingya::breakthrough {
namespace {

// The sprites' inborn methods grow with the realm.
const std::vector<int> inborn_methods = {method_id::poison_spider, method_id::brood_spider, method_id::silk_spider,
                                         method_id::black_rhino, method_id::white_rhino};

// Returns false so that a check can show its toast and fail in one expression.
bool refuse(const std::string& reason) {
    global_tips::tips(reason);
    return false;
}

// Adds a single level, and only while the method lags behind the realm: at level 3 and rank 5 it
// becomes 4. Other methods are left as they are.
void grow_inborn_method(const ref<character>& player, int rank) {
    const ref<skill_system> method = player->find_now_skill_system();
    if (contains(inborn_methods, player->now_skill_system) && method->level < rank) method->level_up();
}

void absorb_talisman(const ref<character>& player, int old_rank) {
    // Counted even if the talisman has since been lost; only the power gain depends on still
    // having it.
    ++game().fudao_level;
    // The month that the attempt took may have cost the player the talisman.
    const ref<item> talisman = talisman_for(old_rank);
    if (!talisman) return;
    player->this_bag->remove_entry(talisman);
    const auto cap = static_cast<float>(power_rank_tool::get_base_rank_limit(old_rank + 1));
    // One percent of the next realm's cap, scaled by the talisman's use value, where 200 is par. A
    // cap of 10000 and a use value of 300 give 150.
    const float gain = cap * 0.01f * (talisman->use_value() / 200);
    player->tell(text::format("经过此次突破你对符箓之道的见解更加深邃,同时修为也获得了提升(修为+{0})", gain),
                 tips_type::team);
    player->change_power(gain, player->main_element());
}

// Works from the mode still held in the scene; an ordinary breakthrough matches neither branch and
// brings nothing extra.
void temper_sword(const ref<character>& player) {
    if (scene().tupo_mode == mode::spirit_infusion) {
        game().em->insert_event(event_id::spirit_infusion);
        game().tam->add_task_once(task_id::use_sword_spirit);
    } else if (scene().tupo_mode == mode::heart_sword) {
        ++game().xinjian_level;
        player->tell("经过此次突破你的心剑更加炉火纯青", tips_type::team);
        // The task is given only while the villa still lists the forge among its events.
        if (heart_sword_awaits()) game().tam->add_task_once(task_id::forge_heart_sword);
    }
}

// The track has already risen.
void reward_track(const ref<character>& player, const power_rank& track) {
    if (track.type == pr_type::none) {
        grow_inborn_method(player, track.rank);
    } else if (track.type == pr_type::yaocang) {
        // The talisman was matched to the realm being left, which is one below the track's present
        // rank.
        if (scene().tupo_mode == mode::talisman) absorb_talisman(player, track.rank - 1);
        if (track.rank == 2) game().tam->process_task(task_id::reach_talisman_realm_two);
    } else if (track.type == pr_type::jianyi) {
        temper_sword(player);
        if (track.rank == 2) game().tam->process_task(task_id::reach_sword_realm_two);
    } else {
        // Other tracks leave here and so never receive the guarding status below.
        return;
    }
    // Entering a guarded realm gives the status that leaving it will demand. The top realm gives
    // none, as there is nothing above it to break through to.
    if (track.rank >= first_guarded_rank && track.rank < power_rank_tool::top_rank)
        player->add_buff(required_buff(track));
}

void succeed(const ref<character>& player) {
    game().em->insert_event(event_id::breakthrough_success);
    // A copy, not a reference: the track itself is about to rise, and the old rank is needed
    // further down.
    const power_rank before = *chosen_track();
    const int rank = before.rank + 1;
    player->change_power_rank(before.type, rank);
    reward_track(player, *chosen_track());
    // The highest rank is shared by the tracks. If one has already reached 5, another reaching 5
    // later does not run `first_tupo` again.
    if (player->temp_max_rank < rank) {
        player->temp_max_rank = rank;
        player->first_tupo();
    }
    // Takes away the status of the realm just left. Going from 4 to 5 removes the one for 4, while
    // the one for 5, added by `reward_track`, has the next id and stays.
    if (before.rank >= first_guarded_rank) player->remove_buff(required_buff(before));
    player->remove_buff(buff_id::heart_demon_slain);
    player->remove_buff(buff_id::well_prepared);

    game().tam->process_task(task_id::break_through_realm);
    // Both shops are set anew after the rank has changed, each only if the player belongs to such
    // a group.
    if (const ref<team> sect = team::player_team()) sect->set_ac_list_shop();
    if (const ref<organization> faction = organization::player_organization()) faction->set_ac_list_shop();
    game().em->add_event(event_id::choose_insight);
}

void fail(const ref<character>& player) {
    // Removed before the failure event is inserted, so that nothing the event does to this status
    // is undone here.
    player->remove_buff(buff_id::learned_from_failure);
    game().em->insert_event(event_id::breakthrough_failure);
}

}  // namespace

bool check_can_tupo() {
    return !game().player->contains_buff(buff_id::damaged_essence) ||
           refuse("在真元恢复前你无法再进行突破[当前带有状态：真元受损]");
}

std::string track_caption(const power_rank& track) {
    return text::format("{0}({1}{2}阶)", power_rank::get_rank_name(track.type, track.rank), track.name, track.rank);
}

// All checks come before the scene is touched, so a refusal leaves an earlier preparation as it
// was.
bool choose_track(pr_type type) {
    if (!action_menu::check_can_ac() || !check_can_tupo()) return false;
    const int rank = game().player->find_power_rank(type)->rank;
    if (rank >= power_rank_tool::top_rank) return refuse("该境界已到达最大无法突破");
    // A side track may catch up with the base realm but not pass it: with the base at 3, a track
    // at 2 may rise and one at 3 may not.
    if (type != pr_type::none && rank >= game().player->find_power_rank(pr_type::none)->rank)
        return refuse("在基础境界未提升时此境界无法再次突破");

    scene().now_tupo_type = type;
    // Clears a mode left over from an earlier preparation before the mode event offers a new
    // choice.
    change_tupo_mode(mode::ordinary);
    if (type == pr_type::yaocang) game().em->insert_event(event_id::talisman_breakthrough_mode);
    if (type == pr_type::jianyi) game().em->insert_event(event_id::sword_breakthrough_mode);
    return true;
}

void change_tupo_mode(int mode) { scene().tupo_mode = mode; }

// The villa forges a heart sword once, and not at all once it has burnt.
bool heart_sword_awaits() {
    // The villa may be missing from the map of places, which gives null here and counts as not
    // waiting.
    const auto villa = value_or(game().place_entitys, place_id::sword_villa);
    return villa && ac_event::contains(villa->ac_list, event_id::heart_sword_forge);
}

void place_formation(action done) {
    int herbs = 0;
    // Each stack counts for five at most, which is enough for the test below. Stacks of 3 and 2
    // together suffice, as does a single stack of 5.
    for (const ref<item>& entry : player_bag().get_range_by_type(item_type::lingbao))
        herbs += std::min(entry->num, formation_size);
    if (herbs < formation_size) return global_tips::tips("没有足够的灵宝来组成护道大阵了。");

    const auto keep_picks = [done = std::move(done)] {
        // Moves the picks into the scene and leaves the shared list empty for its next user. It
        // must happen before `done`, which may already read the formation.
        scene().tupo_formation = std::exchange(game().temp_item_list, {});
        done();
    };
    item_picker::more_item_select("放置护道大阵的灵宝", formation_size, std::vector{item_type::lingbao}, keep_picks,
                                  false, false, false);
}

// Checks the picks against the bag on each call, since herbs can be used or lost after they were
// placed.
std::vector<ref<item>> formation() {
    const std::vector<ref<item>>& placed = scene().tupo_formation;
    const std::vector<ref<item>> in_bag = player_bag().get_list();
    const auto is_gone = [&](const ref<item>& herb) {
        // One stack may fill several places and must then hold that many: a herb placed three
        // times needs at least 3 left.
        return !contains(in_bag, herb) || herb->num < std::ranges::count(placed, herb);
    };
    return any_of(placed, is_gone) ? std::vector<ref<item>>() : placed;
}

// True means that the attempt was made and paid for, not that it succeeded.
bool attempt() {
    const std::vector<ref<item>> herbs = formation();
    if (herbs.empty()) return refuse(no_formation_text);
    // Weighed while the herbs are still there, because without them the chance would come out as
    // 0. The roll below uses this figure even if a month passes in between.
    const prospect weighed = process_tupo_text();
    if (!weighed.tupo_check) return refuse("当前未满足突破的条件");

    // The herbs go first: the points may pass a month, in which the bag can change.
    const ref<character> player = game().player;
    // Takes one unit for each entry, so a stack placed twice is lowered twice.
    for (const ref<item>& herb : herbs) player->this_bag->lower_entry(herb);
    scene().tupo_formation.clear();
    game().remove_ac_point(ac_cost);
    // The passing month may have ended the player's life. The cost is already paid, but there is
    // no roll.
    if (scene().life_ended) return true;

    random_tool::random_value(player, weighed.now_tupo_pro, true) ? succeed(player) : fail(player);
    return true;
}

}  // namespace qingya::breakthrough
