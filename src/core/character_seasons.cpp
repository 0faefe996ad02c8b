/*
 * Applies the passing of time to a character, by season and by year. A season lowers dandu for any
 * character, and for the player outside prison also draws yeli from partners and may turn up a
 * herb. A year adds to age and compares it with get_life(): the player meets old age as an event,
 * while others go through die_of_old_age, which the world settings can forbid.
 */
#include <algorithm>

#include "combat/skill.hpp"
#include "combat/skill_system.hpp"
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/combo.hpp"
#include "core/ids/combo.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/method.hpp"
#include "core/ids/skill.hpp"
#include "core/item.hpp"
#include "platform/numbers.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/event_manager.hpp"
#include "world/time_manager.hpp"
#include "world/world_setting.hpp"

namespace qingya {
namespace {

void drain_partners_karma(character& player) {
    if (player.now_skill_system != method_id::karma_sword || player.find_now_skill_system()->level < 3) return;
    int drained = 0;
    for (const auto& partner : game().partners) {
        // The share is summed before yeli is reduced, or it would be a tenth of the smaller
        // amount: 50 hands over 5 and keeps 45.
        drained += partner->yeli / 10;
        partner->yeli = partner->yeli * 9 / 10;
    }
    player.yeli += drained;
    player.tell(text::format("触发{0}效果：从队伍里汲取{1}业力并且使被汲取单位减少对应业力",
                             skill::get_skill_by_id(skill_ids::karma_drain)->_name(), drained));
}

// A step has to be exceeded, not just met: luck 40 passes 5, 15 and 30 for rank 4, and luck above
// 100 gives the highest result, 7.
int herb_rank_by_luck(float luck) {
    constexpr float steps[] = {5, 15, 30, 50, 75, 100};
    return 1 + static_cast<int>(std::ranges::count_if(steps, [luck](float step) { return luck > step; }));
}

void find_a_herb(character& player) {
    if (!player.has_combo(combo_id::herb_finder) || !rng::chance(0.2f)) return;
    // A place where nothing is listed as growing falls back to spirit_grass.
    const auto growing_here = value_or(item::get_lingbao_place(), game().now_place);
    auto herb = item::get_item_by_id(item_type::lingbao,
                                     growing_here.empty() ? lingbao_id::spirit_grass : rng::pick(growing_here));
    // The rank from luck is held within the herb's own range, with y as the upper and x as the
    // lower bound.
    const int rank = std::min(herb_rank_by_luck(player.lucky), to_int(herb->rank_range.y));
    herb->rank = static_cast<item_rank>(std::max(rank, to_int(herb->rank_range.x)));
    // The replacement is made from the herb's id and rank, so the rank must be settled first.
    if (rng::chance(0.15f)) herb = item::creat_jianding_lingbao(herb->id, herb->rank);
    player.this_bag->add_item(herb);
    player.tell("触发" + combo::get_list_by_id(combo_id::herb_finder).name + "效果：获得" + herb->_name(),
                tips_type::talent);
}

void die_of_old_age(const ref<character>& c) {
    const bool is_mortal = c->is_generated() ? game().setting->random_life : game().setting->npc_life;
    // dead() is asked after the setting, so a spared character doesn't reach it. The farewell
    // message is left just for ids in zhiyuan.
    if (!is_mortal || !c->dead() || !contains(game().zhiyuan, c->id)) return;
    game().zhiyuan_liuyan.emplace_back(
        c->_name(), game().tm->get_date_string() + "留言\n我的大限已至,恐怕是来不及见你一面了。我去世后望你珍重");
}

}  // namespace

void character::season_process() {
    // With max_rank() at 3, a dandu of 10 drops to 7 and one of 2 stops at 0.
    if (dandu >= 1) dandu = std::clamp(dandu - max_rank(), 0, 10000000);
    if (!is_player() || game().is_zuolao) return;
    drain_partners_karma(*this);
    find_a_herb(*this);
}

void character::year_process() {
    // Age goes up before the comparison: a life of 80 and an age of 74 leave 5 years, inside the
    // warning span of 1 to 7.
    const int years_left = get_life() - ++age;
    if (years_left > 0) {
        if (years_left <= 7) tell("你的修为已经支撑不住你的身体了,再不成为仙神的话恐怕要不了几年你就会衰老而死吧。");
    } else if (is_player()) {
        game().em->add_event(event_id::old_age);
    } else {
        die_of_old_age(self());
    }
}

}  // namespace qingya
