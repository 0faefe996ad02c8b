/*
 * Lays realms over the two sides, charges their upkeep and takes them away again. change_place
 * undoes the old realm's effects, replaces the side's record and applies the new effects;
 * process_place works in both directions, told apart by is_new. After a turn, place_run charges
 * the acting combatant for a realm it opened, and once the upkeep fails it puts the battle's
 * base_type back without an opener.
 */
#include "combat/fight_place.hpp"

#include "combat/fight_character.hpp"
#include "combat/fight_plane.hpp"
#include "combat/fight_targets.hpp"
#include "core/character.hpp"
#include "core/ids/fight_buff.hpp"
#include "core/ids/skill.hpp"
#include "core/textasset_datas.hpp"

namespace qingya {
namespace {

void weave_spider_cave(bool is_new) {
    for (const ref<fight_block>& tile : fight_tool::get_all_fight_blocks()) {
        // Undoing divides by the same factor. A cave dweller that is no spider gets both: 1000 *
        // 0.93 * 1.05 = 976.5, and back to 1000 afterwards.
        const auto scale = [&](float by) { tile->gauge_max = is_new ? tile->gauge_max * by : tile->gauge_max / by; };
        if (tile->fc->contains_skill(skill_ids::cave_dweller)) scale(0.93f);
        if (!tile->fc->base_character->is_spider_race()) scale(1.05f);
    }
}

// Pays for one more turn. Returns why the realm ends, or nothing when it stays.
std::string pay_upkeep(fight_place& realm) {
    fight_character& opener = *realm.origon;
    if (--realm.during <= 0) return realm.name + "持续时间到了";
    if (realm.cost_mp > 0) {
        opener.change_mp(static_cast<float>(-realm.cost_mp));
        // change_mp stops at zero, so qi that exactly covers the cost also ends the realm: 20 qi
        // at a cost of 20 leaves 0.
        if (opener.mp <= 0) return opener._name() + "的真气无法维持" + realm.name + "了";
    }
    if (realm.type == fight_place_type::sanqianzuimeng) {
        if (opener.stacks(fight_buff_id::drunk) < 1) return opener._name() + "的醉意无法维持" + realm.name + "了";
        opener.spend_drink();
    }
    return "";
}

}  // namespace

fight_place fight_place::get_fight_place_by_id(int id) {
    return textasset_datas::record<fight_place>("fight_place", id);
}

fight_place fight_place::get_buff_data_by_type(fight_place_type type) {
    return get_fight_place_by_id(static_cast<int>(type));
}

void fight_plane::change_place(fight_place_type type, ref<fight_character> opener, bool is_player) {
    fight_place& realm = place_of(is_player);
    // Reopening one's own realm only renews its record and duration; applying the effects again
    // would stack them, for instance a second 0.2 of dodge.
    const bool is_replaced = realm.type != type || realm.origon != opener;
    if (is_replaced) process_place(realm, false, is_player);
    realm = fight_place::get_buff_data_by_type(type);
    realm.origon = opener;
    if (is_replaced) process_place(realm, true, is_player);
}

void fight_plane::process_place(const fight_place& realm, bool is_new, bool is_player) {
    if (realm.type == fight_place_type::zhizhudong) weave_spider_cave(is_new);
    if (realm.type == fight_place_type::taohuaxi) {
        for (const auto& member : fight_tool::side_members(is_player)) member->change_miss(is_new ? 0.2f : -0.2f);
    }
}

void fight_plane::place_run() {
    const bool is_player = !now_run_fc->is_enemy;
    // The ground has a null opener, so it never matches here and never runs out.
    if (place_of(is_player).origon != now_run_fc) return;
    const std::string ending = pay_upkeep(place_of(is_player));
    if (ending.empty()) return;
    update_fight_info(ending);
    change_place(base_type, nullptr, is_player);
}

}  // namespace qingya
