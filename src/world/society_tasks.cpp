// The orders that the alchemy guild and the sects post every month.

#include <algorithm>

#include "core/character.hpp"
#include "core/data_keys.hpp"
#include "core/ids/items.hpp"
#include "core/ids/place.hpp"
#include "core/ids/task.hpp"
#include "core/item.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/map_info.hpp"
#include "world/map_tool.hpp"
#include "world/organization.hpp"
#include "world/task.hpp"
#include "world/team.hpp"

namespace qingya {
namespace {

// All three orders share one task id, and the book refuses an id it already holds, so the player
// can work on just one of them at a time.
constexpr int pill_orders_per_month = 3;

// Makes the order ask for that item, and answers its display name.
std::string ask_for(task& order, item_type type, int id, int rank) {
    order.extra_value[order_key::id] = id;
    order.extra_value[order_key::rank] = rank;
    const auto sample = item::get_item_by_id(type, id);
    sample->rank = static_cast<item_rank>(rank);
    return sample->_name();
}

void write_pill_order(task& order) {
    const int realm = game().player->max_rank();
    // A roll of 0, possible at realm 1, becomes rank 1, and a roll above 6 becomes 6. The clamped
    // rank is also the contribution paid, so a rank 4 pill earns 4.
    const int rank = std::clamp(rng::between(realm - 1, realm + 1), 1, 6);
    const std::string pill = ask_for(order, item_type::danyao, rng::pick(game().danshu), rank);
    order.info = "最近有人求购一枚" + pill + ",不知有哪位丹师有空炼制。";
    order.simple_text = "上交一枚" + pill;
    order.max_process = 1;
    order.rewards.emplace_back(event_reward_type::organization_gongxian, std::to_string(rank));
}

bool write_monster_hunt(task& order, const team& sect) {
    auto wilds = map_tool::get_maoxian_list(true);
    std::erase(wilds, place_id::lanzhou_wilds);
    if (wilds.empty()) return false;
    const int place = rng::pick(wilds);
    const std::string where = map_info::get(place).color_name();
    order.extra_value[order_key::place] = place;
    order.info = "听说最近在" + where + "有妖物肆虐搅扰当地的百姓生活不得安宁," + sect.name + "希望你去铲平当地的妖物";
    order.simple_text = "击败在" + where + "肆虐的妖物";
    order.max_process = 1;
    return true;
}

// Adds each herb once, however many places grow it, so a widespread herb is no likelier to be
// picked than a rare one.
std::vector<int> wild_herbs() {
    std::vector<int> herbs;
    for (const auto& [place, growing] : item::get_lingbao_place()) {
        for (const int herb : growing) add_unique(herbs, herb);
    }
    return herbs;
}

void write_herb_order(task& order, int realm) {
    // Higher realms are asked for fewer herbs of a higher rank: 11 at realm 1, 7 at realm 3, 1 at
    // realm 6. The count stays above zero only while the realm is at most 6.
    const int count = 13 - 2 * realm;
    const std::string herb = ask_for(order, item_type::lingbao, rng::pick(wild_herbs()), realm);
    const std::string purpose = rng::chance(0.5f) ? "制作法宝" : "炼制丹药";
    order.extra_value[order_key::num] = count;
    order.info = text::format("最近师门需要{0}个{1}{2},希望门派弟子尽快收集。", count, herb, purpose);
    order.simple_text = text::format("收集{0}个{1}", count, herb);
    order.max_process = count;
}

void write_talisman_order(task& order, int realm) {
    const std::vector<int> first_talismans = {fulu_id::basic_ground, fulu_id::basic_water};
    const auto& recipes = game().fulu_book.empty() ? first_talismans : game().fulu_book;
    const std::string talisman = ask_for(order, item_type::fulu, rng::pick(recipes), realm);
    order.info = "最近师门需要一张" + talisman + ",使用原因保密,请各位弟子踊跃炼制。";
    order.simple_text = "上交一张自己炼制的" + talisman;
    order.max_process = 1;
}

// False when the world has nowhere for this task to take place.
bool write_sect_task(task& order, const team& sect) {
    // Guard duty returns before the reward line and stores no extra values; it needs just the
    // villa, where taking the task posts its event.
    if (order.id == task_id::sect_stand_guard) return contains(game().place_entitys, place_id::sword_villa);
    const int realm = sect.player_track_rank();
    order.rewards.emplace_back(event_reward_type::team_gongxian, std::to_string(2 * realm));
    if (order.id == task_id::sect_slay_monster) return write_monster_hunt(order, sect);
    if (order.id == task_id::sect_gather_herbs) {
        write_herb_order(order, realm);
    } else {
        // An id not matched above becomes a talisman order, so a new kind of task in the pool
        // needs its own branch.
        write_talisman_order(order, realm);
    }
    return true;
}

}  // namespace

void organization::update_task() {
    now_task_list.clear();
    if (type != organization_type::danchen || game().danshu.empty()) return;
    for (int i = 0; i < pill_orders_per_month; ++i) {
        const auto order = task::get_task_by_id(task_id::guild_pill_order);
        // With i at 0, a name "T-势力任务" becomes "T0-" followed by the guild's name: the number
        // keeps the titles apart, and the part after the dash becomes the category.
        order->name = text::replace_all(order->name, "-势力任务", std::to_string(i) + "-" + name);
        order->place = get_place();
        write_pill_order(*order);
        now_task_list.push_back(order);
    }
}

void team::update_task() {
    now_task_list.clear();
    // Each pass takes one id out of the pool, which is what ends the loop. An order that finds no
    // place is left out and nothing replaces it.
    for (auto pool = task_pool(); !pool.empty();) {
        const auto order = task::get_task_by_id(rng::take(pool));
        order->name = text::replace_all(order->name, "宗门任务", name);
        order->place = get_place();
        if (write_sect_task(*order, *this)) now_task_list.push_back(order);
    }
}

}  // namespace qingya
