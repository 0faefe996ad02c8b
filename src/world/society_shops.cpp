// The actions and the shop stock that factions and sects offer the player. Prices are in contribution points.

#include <algorithm>

#include "core/character.hpp"
#include "core/data_keys.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/method.hpp"
#include "core/ids/skill.hpp"
#include "core/item.hpp"
#include "world/data_manager.hpp"
#include "world/good.hpp"
#include "world/organization.hpp"
#include "world/team.hpp"

namespace qingya {
namespace {

using offers = std::vector<ref<good>>;

money points(int price) { return money(0, 0, price); }

// A faction writes its price onto the item itself; a sect leaves the item its market price.
ref<good> faction_item(item_type type, int id, int price) {
    const auto ware = item::get_item_by_id(type, id);
    ware->price = points(price);
    return make_ref<good>(ware);
}

// A rank of none keeps the rank the item came with; any other replaces it.
ref<good> sect_item(item_type type, int id, int price, item_rank rank = item_rank::none) {
    const auto ware = item::get_item_by_id(type, id);
    if (rank != item_rank::none) ware->rank = rank;
    return make_ref<good>(ware, points(price));
}

ref<good> skill_offer(int id, int price) { return good::skill_good(id, points(price)); }

ref<good> method_offer(int id, int price) { return good::skill_system_good(id, points(price)); }

ref<good> agency_purse(int reputation) {
    // The clamp bounds the shift below. The use value is 2^level * 10 + 20: 30 at level 0, 100 at
    // level 3 and 660 at level 6, while the price stays at 4 points.
    const int level = std::clamp(character::world_effect_level_of(reputation), 0, 6);
    const auto purse = item::get_item_by_id(item_type::wupin, wupin_id::purse);
    purse->set_data(item_key::use_value, static_cast<float>((1 << level) * 10 + 20));
    purse->price = points(4);
    return make_ref<good>(purse);
}

ref<good> arrow_bundle() {
    const auto bundle = faction_item(item_type::bullet, bullet_id::wooden_arrow, 1);
    // The count is set through the finished offer because faction_item creates the item itself;
    // the price of 1 stays as it was set.
    bundle->this_item->num = 4;
    return bundle;
}

// Gives the goods that one rank adds, not all that a member may buy; set_ac_list_shop joins the
// lists of the ranks up to the player's. Reputation matters only for the purse at rank 0.
offers agency_offers(int rank, int reputation) {
    switch (rank) {
        case 0:
            return {agency_purse(reputation), faction_item(item_type::fight_item, fight_item_id::wound_salve, 5),
                    faction_item(item_type::bullet, bullet_id::piercing_bolt, 1)};
        case 1:
            return {faction_item(item_type::fight_item, fight_item_id::throwing_knife, 2),
                    faction_item(item_type::weapon, weapon_id::heavy_bow, 30),
                    faction_item(item_type::zhuangbei, zhuangbei_id::venom_bracer, 50)};
        case 2:
            return {faction_item(item_type::weapon, weapon_id::sleeve_crossbow, 10), arrow_bundle(),
                    faction_item(item_type::fight_item, fight_item_id::fine_salve, 16),
                    good::zhizuo_book_good(item::get_item_by_id(item_type::bullet, bullet_id::piercing_bolt), 10),
                    faction_item(item_type::weapon, weapon_id::hunting_sabre, 40)};
        case 3:
            return {method_offer(method_id::hunter, 25),
                    faction_item(item_type::fight_item, fight_item_id::antidote, 15)};
        default: return {};
    }
}

// Works like agency_offers, one rank at a time, and adds nothing above rank 3.
offers guild_offers(int rank) {
    switch (rank) {
        case 0: return {faction_item(item_type::wupin, wupin_id::guild_furnace, 20)};
        case 1:
            return {good::danshu_good(danyao_id::gold_pill, 10), good::danshu_good(danyao_id::wood_pill, 10),
                    good::danshu_good(danyao_id::water_pill, 10), good::danshu_good(danyao_id::fire_pill, 10),
                    good::danshu_good(danyao_id::ground_pill, 10)};
        case 2: return {good::danshu_good(danyao_id::disguise_pill, 20)};
        case 3:
            return {faction_item(item_type::fabao, fabao_id::pill_gourd, 100),
                    faction_item(item_type::wupin, wupin_id::taotie_furnace, 100)};
        default: return {};
    }
}

// Unlike the shop lists, these do not build up: the agency's chores are gone at rank 1, when
// escort work takes their place. Guild actions do not depend on rank. The shop entrance is absent
// here because open_shop adds it.
std::vector<ac_event> faction_actions(organization_type type, int rank) {
    if (type == organization_type::danchen) {
        return {{"交流典籍", event_id::guild_study, 30}, {"势力任务", event_id::faction_task_board, 0}};
    }
    if (type != organization_type::weisheng) return {};
    if (rank == 0) return {{"做杂务", event_id::faction_chores, 20}};
    // Rank 5, the last agency title, has neither chores nor escort work.
    if (rank >= 1 && rank <= 4) return {{"走镖", event_id::escort_hall, 0}};
    return {};
}

// Gives what one realm adds, from 1 to 6; other values add nothing. The strength pill returns at
// realms 2, 4 and 6 with a different item rank, for 4, 15 and 25 points, as separate offers side
// by side.
offers sword_offers(int realm) {
    switch (realm) {
        case 1:
            return {sect_item(item_type::zhuangbei, zhuangbei_id::sword_tassel, 15),
                    method_offer(method_id::basic_body, 5), method_offer(method_id::keen_sword, 10),
                    method_offer(method_id::sword_body, 10), sect_item(item_type::wupin, wupin_id::forging_token, 50)};
        case 2:
            return {skill_offer(skill_ids::water_intent, 15), sect_item(item_type::weapon, weapon_id::flame_sword, 20),
                    sect_item(item_type::danyao, danyao_id::strength_pill, 4, item_rank::green)};
        case 3:
            return {method_offer(method_id::flying_sword, 15), skill_offer(skill_ids::flying_sword_strike, 15),
                    skill_offer(skill_ids::returning_swords, 15)};
        case 4: return {sect_item(item_type::danyao, danyao_id::strength_pill, 15, item_rank::pink)};
        case 5: return {sect_item(item_type::weapon, weapon_id::twin_fish_sword, 200)};
        case 6: return {sect_item(item_type::danyao, danyao_id::strength_pill, 25, item_rank::purple)};
        default: return {};
    }
}

// Follows the scheme of sword_offers. The fulu books listed here are dropped again by
// talisman_sect_stock if the player already has them.
offers talisman_offers(int realm) {
    switch (realm) {
        case 1:
            return {sect_item(item_type::wupin, wupin_id::talisman_sand, 1),
                    good::fulu_book_good(fulu_id::basic_ground, 10), good::fulu_book_good(fulu_id::basic_water, 10),
                    good::fulu_book_good(fulu_id::breakthrough, 12), skill_offer(skill_ids::trickle, 10)};
        case 2:
            return {good::fulu_book_good(fulu_id::mountain, 15), good::fulu_book_good(fulu_id::river, 15),
                    sect_item(item_type::weapon, weapon_id::talisman_sword, 30),
                    skill_offer(skill_ids::talisman_sword, 10), skill_offer(skill_ids::earth_shield, 15)};
        case 3: return {skill_offer(skill_ids::greater_trickle, 30), good::fulu_book_good(fulu_id::ghost_ward, 12)};
        case 4: return {skill_offer(skill_ids::greater_earth_shield, 40), good::fulu_book_good(fulu_id::warrior, 25)};
        case 5: return {skill_offer(skill_ids::supreme_trickle, 60)};
        case 6: return {skill_offer(skill_ids::supreme_earth_shield, 80)};
        default: return {};
    }
}

offers sword_sect_stock(int realm) {
    offers stock;
    // Realm 3 gives 5 + 3 + 3 = 11 offers, and realm 0 gives none.
    for (int level = 1; level <= realm; ++level) append(stock, sword_offers(level));
    return stock;
}

offers talisman_sect_stock(int rank, int realm) {
    offers stock = {sect_item(item_type::fulu, fulu_id::ghost_ward, 3)};
    // This is the one offer that depends on rank in the sect; those in the loop follow the realm.
    if (rank >= 1) stock.push_back(sect_item(item_type::zhuangbei, zhuangbei_id::talisman_pouch, 10));
    for (int level = 1; level <= realm; ++level) {
        // There is one paper for each realm reached: at realm 3 there are three, for 10, 20 and 30
        // points, with item ranks numbered 1, 2 and 3.
        stock.push_back(
            sect_item(item_type::wupin, wupin_id::talisman_paper, 10 * level, static_cast<item_rank>(level)));
        append(stock, talisman_offers(level));
    }
    // This comes last so that it covers the offers of every level. It also lowers the count that
    // open_shop compares, so a book learned since the last restocking can cancel out one new offer
    // and keep the news silent.
    std::erase_if(stock, [](const ref<good>& offer) {
        return offer->type == good_type::fulu_book && contains(game().fulu_book, static_cast<int>(offer->value0));
    });
    return stock;
}

}  // namespace

// Writes to the lists in game(), not to this faction, so it must run on the faction the player
// belongs to; add_member and change_member_rank check for the player before they call it.
void organization::set_ac_list_shop() {
    data_manager& data = game();
    const int rank = value_or(member_rank, character::player_id);
    data.organization_ac_list = faction_actions(type, rank);
    data.organization_shop.clear();
    // Adds up the goods of each rank so far. An agency member has 3 + 3 = 6 offers at rank 1 and 5
    // more at rank 2, so that promotion is announced; rank 4 has the same 13 as rank 3 and is not.
    // The court matches neither line and gets no shop.
    for (int level = 0; level <= rank; ++level) {
        if (type == organization_type::weisheng) append(data.organization_shop, agency_offers(level, world_effect));
        if (type == organization_type::danchen) append(data.organization_shop, guild_offers(level));
    }
    open_shop(count_of(data.organization_shop), data.organization_shop_num, data.organization_ac_list,
              {"势力商店", event_id::faction_shop, 0}, "势力商店有新的商品啦!");
}

void team::set_ac_list_shop() {
    data_manager& data = game();
    const ac_event arena("宗门演武场", event_id::sect_arena, 0);
    // Cleared first because a team of neither type below must end up with no actions or goods left
    // over from before.
    data.team_ac_list.clear();
    data.team_shop.clear();
    if (type == team_type::jianyi) {
        data.team_ac_list = {arena, {"剑道活动", event_id::sword_activities, 0}};
        data.team_shop = sword_sect_stock(player_track_rank());
    } else if (type == team_type::yaocang) {
        data.team_ac_list = {
            arena, {"制作符纸", event_id::make_talisman_paper, 120}, {"储备符箓", event_id::stock_talismans, 120}};
        data.team_shop = talisman_sect_stock(value_or(member_rank, character::player_id), player_track_rank());
    }
    // Sects keep their own last count in team_shop_num, so faction and sect restocking do not
    // affect each other's news.
    open_shop(count_of(data.team_shop), data.team_shop_num, data.team_ac_list, {"宗门商店", event_id::sect_shop, 0},
              "宗门商店有新的商品啦!");
}

}  // namespace qingya
