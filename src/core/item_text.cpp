/*
 * Builds the display text for items: names, rank and type labels, lists and usage descriptions.
 * Usage texts start from an item's use_info, in which the word "value" marks the place of a
 * number; the helpers work that number out from use_value() and the rank. get_use_info picks the
 * helper by item type. Several formulas repeat ones applied in item_use.cpp, such as those for
 * pills and herbs, so the two must be changed together.
 */
#include <array>
#include <cmath>

#include "core/character.hpp"
#include "core/color_tool.hpp"
#include "core/data_keys.hpp"
#include "core/ids/items.hpp"
#include "core/item.hpp"
#include "core/settings.hpp"
#include "platform/numbers.hpp"
#include "platform/text.hpp"

namespace qingya {

namespace {

// Indexed by the integer value of item_rank, so the order here must follow the enum.
constexpr std::array rank_names = {"未知", "下品", "中品", "上品", "珍品", "极品", "绝品", "仙品", "无相"};
constexpr std::array type_names = {"丹药", "灵宝", "法宝", "物品", "装备", "蛊虫", "战斗物品", "武器",
                                   "火焰", "食物", "食材", "储物", "弹药", "代步", "书籍",     "符箓"};
constexpr std::array gift_names = {"暗器", "金石", "奇木", "鱼类", "鲜花", "丹炉", "下酒菜", "酒酿"};

constexpr std::array herbs_with_value = {
    lingbao_id::spirit_grass,        lingbao_id::spring_pearl,       lingbao_id::gold_spirit_stone,
    lingbao_id::wood_spirit_stone,   lingbao_id::water_spirit_stone, lingbao_id::fire_spirit_stone,
    lingbao_id::ground_spirit_stone, lingbao_id::gold_marrow,        lingbao_id::wood_marrow,
    lingbao_id::water_marrow,        lingbao_id::ground_marrow,      lingbao_id::phoenix_remains,
    lingbao_id::poison_herb};
constexpr std::array furnaces = {wupin_id::basic_furnace, wupin_id::nurturing_furnace, wupin_id::guild_furnace,
                                 wupin_id::taotie_furnace};

template <class Names, class Enum>
std::string name_of(const Names& names, Enum value, Enum fallback) {
    // A value outside the table, negative ones included, takes the fallback's label instead of
    // making at() throw. With nine rank names, index 9 would fall back.
    const int index = static_cast<int>(value);
    return names.at(index >= 0 && index < count_of(names) ? index : static_cast<int>(fallback));
}

template <class Number>
std::string filled(const item& i, Number value) {
    // A text without the marker comes back unchanged.
    return text::replace_all(i.use_info, "value", text::format("{0}", value));
}

int rank_of(const item& i) { return static_cast<int>(i.rank); }

std::string herb_use_info(const item& herb) {
    // use_value() is cut to a whole number before the rank multiplies it, as in herb_gain: 2.5 at
    // rank 3 shows 6, not 7.
    const std::string effect =
        contains(herbs_with_value, herb.id) ? filled(herb, to_int(herb.use_value()) * rank_of(herb)) : herb.use_info;
    return effect + ",药性为:" + herb.get_element_point_string();
}

std::string goods_use_info(const item& goods) {
    if (goods.id == wupin_id::purse) return filled(goods, to_int(goods.use_value()));
    if (!contains(furnaces, goods.id)) return goods.use_info;
    // The comma is added only when there is a description for it to follow.
    return goods.use_info + text::format("{0}当前耐久为{1},炼丹一次消耗耐久为{2},丹炉一次可炼制丹药数为{3}",
                                         goods.use_info.empty() ? "" : ",", goods.use_value(),
                                         goods.get_data(item_key::wear_per_brew),
                                         goods.get_data(item_key::furnace_slots));
}

std::string food_use_info(const item& food) {
    // For one drink without the doubling that some statuses give: use_value 1.5 at rank 6 with
    // base 4 shows 3.
    const auto above_rank = [&](int base) {
        return filled(food, food.use_value() * static_cast<float>(rank_of(food) - base));
    };
    switch (food.id) {
        case food_id::aged_wine:
            // get_use_info stores the finished text back into use_info. On a later call the marker
            // is gone, and without this check the duration sentence would be appended a second
            // time.
            if (!text::contains(food.use_info, "value")) return food.use_info;
            return above_rank(4) +
                   (food.rank == item_rank::purple ? "全部醉意持续时间延长至一年" : "全部醉意持续时间延长至三年");
        case food_id::strong_wine: return above_rank(1);
        case food_id::fierce_wine:
        case food_id::heady_wine: return above_rank(2);
        case food_id::taochan_wine: return filled(food, 90 - 10 * rank_of(food));
        default: return food.use_info;
    }
}

}  // namespace

std::string item::_name() const {
    // Dropping "品" shortens 上品 to "·上"; 无相 does not contain it and is shown whole.
    const std::string shown_rank =
        settings().display_item_rank_toggle ? "·" + text::replace_all(get_rank_name(), "品", "") : "";
    return color_tool::process_item_rank_string(name, rank, shown_rank);
}

void item::set_name(const std::string& new_name) {
    // Items of rank color keep the name they have; the request is ignored silently.
    if (rank != item_rank::color) name = new_name;
}

std::string item::get_rank_name() const { return name_of(rank_names, rank, item_rank::white); }

std::string item::get_type_name() const { return name_of(type_names, type, item_type::danyao); }

std::string item::get_gift_type_name(gift_type gt) { return name_of(gift_names, gt, gift_type::hidden_weapon); }

std::string item::get_gt_list_string(const std::vector<gift_type>& kinds) {
    std::vector<std::string> names;
    for (const gift_type kind : kinds) names.push_back(get_gift_type_name(kind));
    return names.empty() ? "无" : text::join(names, ",");
}

std::string item::get_list_string(const std::vector<ref<item>>& list, bool dis_num) {
    std::vector<std::string> names;
    // With dis_num, a negative count is written as 0.
    for (const ref<item>& i : list)
        names.push_back(dis_num ? text::format("{0}*{1}", i->_name(), std::max(i->num, 0)) : i->_name());
    return names.empty() ? "无" : text::join(names, ",");
}

std::string item::get_list_string(const std::vector<material>& list, bool dis_num) {
    std::vector<ref<item>> items;
    for (const material& m : list) {
        // Each entry becomes an item record so that both overloads name things alike. The record
        // is written to, so every lookup has to yield its own; with a shared one, two entries of
        // the same item would both show the last rank and count.
        const ref<item> record = get_item_by_id(m.type, m.id);
        record->num = m.num;
        record->rank = m.rank;
        items.push_back(record);
    }
    return get_list_string(items, dis_num);
}

std::string item::get_danyao_use_info() const {
    // A percentage of what is left: use_value 0.125 at rank 2 gives (1 - 0.25) * 100 = 75.
    if (id == danyao_id::disguise_pill)
        return filled(*this, to_int((1 - use_value() * static_cast<float>(rank)) * 100));
    // Each rank doubles the strength, starting from the plain use_value at rank 1: 10 at rank 3
    // shows 10 * 4 = 40.
    return filled(*this, std::ldexp(use_value(), rank_of(*this) - 1));
}

std::string item::get_use_info(ref<character> viewer) {
    switch (type) {
        case item_type::danyao: return get_danyao_use_info();
        case item_type::lingbao: return herb_use_info(*this);
        case item_type::wupin: return goods_use_info(*this);
        // The only branch that changes the item: the filled text replaces use_info, so the number
        // stays as first worked out even if the rank changes later.
        case item_type::food: return use_info = food_use_info(*this);
        default: break;
    }
    if (is(item_type::fabao, fabao_id::pill_gourd))
        return use_info + text::format("[当前能量为{0}]", get_data(item_key::energy));
    if (is(item_type::zhuangbei, zhuangbei_id::tree_sprite_ring)) return filled(*this, to_int(use_value()));
    // A null viewer is allowed and gets the plain text, as does any character but the player.
    if (type == item_type::fulu && viewer && viewer->is_player())
        return text::format("{0},剩余威能{1}", use_info, use_value());
    return use_info;
}

std::string item_name(item_type type, int id, item_rank rank) {
    const ref<item> sample = item::get_item_by_id(type, id);
    // none means that the rank from the item table is kept.
    if (rank != item_rank::none) sample->rank = rank;
    return sample->_name();
}

}  // namespace qingya
