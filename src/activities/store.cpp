/*
 * Opens shops and handles what the player sells in them. store::enter() finds the shop in
 * shop_fronts, whose stock functions turn the game's lists into offers for this visit. The shop's
 * kind then decides the currency through mt(), on which funds() and sell() depend. A sale runs
 * through the checks in sell(), the choice of a count and sell_from_entry(), which takes the items
 * and pays.
 */
#include "activities/store.hpp"

#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/ids/task.hpp"
#include "core/messages.hpp"
#include "platform/numbers.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/organization.hpp"
#include "world/team.hpp"

namespace qingya {
namespace {

using offer_list = std::vector<ref<good>>;

offer_list offers_of(item_type type, const std::vector<int>& ids) {
    offer_list offers;
    for (const int id : ids) offers.push_back(make_ref<good>(item::get_item_by_id(type, id)));
    return offers;
}

offer_list arms() {
    offer_list offers = offers_of(item_type::weapon, game().qibingge_weapon);
    append(offers, offers_of(item_type::zhuangbei, game().qibingge_zhuangbei));
    return offers;
}

offer_list scrolls() {
    offer_list offers;
    for (const auto& [id, copper] : game().lingjuan_skill) offers.push_back(good::skill_good(id, money(0, 0, copper)));
    for (const auto& [id, copper] : game().lingjuan_skill_system)
        offers.push_back(good::skill_system_good(id, money(0, 0, copper)));
    return offers;
}

// A ware is a pair of numbers: x holds the item type and y the id within that type.
offer_list sundries() {
    offer_list offers;
    for (const doubles ware : game().linglangpu)
        append(offers, offers_of(static_cast<item_type>(to_int(ware.x)), {to_int(ware.y)}));
    return offers;
}

offer_list wines() {
    offer_list offers;
    for (const auto& [id, rank] : game().wine_store) {
        const ref<item> wine = item::get_item_by_id(item_type::food, id);
        // Set before the offer is made, so the good is built from a wine that already has its
        // rank.
        wine->rank = static_cast<item_rank>(rank);
        offers.push_back(make_ref<good>(wine));
    }
    return offers;
}

struct shop_front {
    const char* name;
    // A plain function pointer, so the lambdas in shop_fronts must not capture anything.
    offer_list (*stock)();
    bool is_city_shop = false;
};

const ordered_map<shop, shop_front> shop_fronts = {
    {shop::map, {"灵力地图商店", [] { return game().map_store; }}},
    {shop::organization, {"势力商店", [] { return game().organization_shop; }}},
    {shop::team, {"宗门商店", [] { return game().team_shop; }}},
    {shop::qibingge, {"奇兵阁", arms, true}},
    {shop::lingjuan, {"灵卷坊", scrolls, true}},
    {shop::linglangpu, {"琳琅铺", sundries, true}},
    {shop::wenyuanzhai, {"文渊斋", [] { return offers_of(item_type::book, game().wenyuanzhai); }, true}},
    {shop::tianwujiuzhuang, {"天吴酒庄", wines}},
};

void sell_from_entry(const ref<item>& entry, int count) {
    const ref<character> player = game().player;
    // The entry may have left the bag between the question and the answer; then nothing is taken
    // or paid.
    if (!inventory::holds(*player->this_bag, entry)) return;
    const ref<item> sold = player->this_bag->take_from_entry(entry, count);
    player->this_bag->process_null_item();
    // Paid by the number actually taken, not by the count asked for.
    const money proceeds = store::proceeds_of(*sold, sold->num);
    player->change_money(proceeds);
    global_tips::tips("出售成功,获得" + proceeds.get_string());
}

}  // namespace

ref<store> store::enter(shop which) {
    const shop_front& front = shop_fronts.at(which);
    const auto visit = make_ref<store>();
    visit->kind = which;
    visit->store_name = front.name;
    visit->now_goods = front.stock();
    if (front.is_city_shop) game().tam->process_task(task_id::visit_city_shop);
    return visit;
}

money_type store::mt() const {
    return kind == shop::organization || kind == shop::team ? money_type::gongxian : money_type::ordinary;
}

society* store::keeper() const {
    if (kind == shop::organization) return organization::player_organization().get();
    return kind == shop::team ? team::player_team().get() : nullptr;
}

money store::funds() const {
    if (mt() == money_type::ordinary) return game().player->this_money;
    // Contribution points are wrapped as copper, so they compare with prices as money does.
    // Without a keeper, or an entry in its list, the player has 0.
    return money::from_copper(keeper() ? value_or(keeper()->member_gongxian, character::player_id) : 0);
}

std::string store::gongxian_text() const { return text::format("自身贡献:{0}", funds().get_all_copper()); }

float store::solt_xishu() { return game().setting->hard == world_setting::game_hard::easy ? 0.4f : 0.25f; }

// On a difficulty other than easy, three pieces priced at 100 copper bring 100 * 0.25 * 1.2 * 3 =
// 90 copper where the price level is 1.2.
money store::proceeds_of(const item& entry, int count) {
    return entry.price * solt_xishu() * game().now_zhou_wujia() * static_cast<float>(count);
}

// The percentage leaves out the current price level, so the amount paid can differ from it; the
// count dialog shows the full sum.
std::string store::selling_note(const item& entry) {
    return text::format("价值：{0}[出售为原价{1}%]", entry.price.get_string(), solt_xishu() * 100);
}

void store::sell(const ref<item>& entry, action done) const {
    if (mt() == money_type::gongxian) return global_tips::tips("此处商店不接受出售物品");
    if (!entry->can_discard) return global_tips::tips("该物品无法被出售");
    if (entry->is_equip(game().player)) return global_tips::tips("你不能出售正在装备的物品");
    const auto sell_count = [=](int count) {
        sell_from_entry(entry, count);
        done();
    };
    inventory::choose_count("选择想要出售的", entry, sell_count,
                            [entry](int count) { return "获得" + proceeds_of(*entry, count).get_string(); });
}

}  // namespace qingya
