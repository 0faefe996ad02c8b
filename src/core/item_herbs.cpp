/*
 * Handles what herbs are made of and where and how they are drawn. Elements are packed into single
 * floats among an item's named values, and the element methods unpack them through
 * element_entries. Random draws first list the possible pairs of herb and rank, then pick from
 * that list and group equal results. Both herbs from tables and the essence made from a character
 * use the same packing.
 */
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/data_keys.hpp"
#include "core/element_tool.hpp"
#include "core/ids/items.hpp"
#include "core/item.hpp"
#include "core/num_tool.hpp"
#include "core/textasset_datas.hpp"
#include "platform/numbers.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"

namespace qingya {

namespace {

// A herb's element entry holds element * 1000 + points.
constexpr int element_unit = 1000;

const std::vector<int> common_herbs = {
    lingbao_id::spirit_grass,      lingbao_id::dew_flower,   lingbao_id::green_vine,    lingbao_id::wild_ginseng,
    lingbao_id::goldthread_orchid, lingbao_id::spring_pearl, lingbao_id::ironleaf,      lingbao_id::sealwort,
    lingbao_id::rock_moss,         lingbao_id::red_pepper,   lingbao_id::water_caltrop, lingbao_id::ice_heart_leaf,
    lingbao_id::hard_wood};

// Any key containing "element" counts as an entry, so an unrelated value must not have that word
// in its key. An item may hold several entries, even for one element.
std::vector<std::pair<element, int>> element_entries(const item& herb) {
    std::vector<std::pair<element, int>> entries;
    for (const auto& [key, value] : herb.datas) {
        if (!text::contains(key, "element")) continue;
        const int packed = to_int(value);
        // Element 3 with 45 points is stored as 3045: 3045 / 1000 gives 3 and 3045 % 1000 gives
        // 45. Points must therefore stay between 0 and 999.
        entries.emplace_back(static_cast<element>(packed / element_unit), packed % element_unit);
    }
    return entries;
}

const ordered_map<int, std::vector<int>>& herb_places() {
    return textasset_datas::whole<ordered_map<int, std::vector<int>>>("lingbao_place");
}

// Every herb of the pool at every rank of the range at which it grows; failing that, at its nearest rank.
std::vector<herb_draw> possible_draws(const std::vector<int>& pool, std::pair<int, int> range) {
    const auto& herbs = textasset_datas::records<ref<item>>(item::table_name(item_type::lingbao));
    std::vector<herb_draw> fitting;
    std::vector<herb_draw> nearest;
    for (const int id : pool) {
        const int lowest = to_int(herbs.at(id)->rank_range.x);
        const int highest = to_int(herbs.at(id)->rank_range.y);
        // A herb growing at ranks 2 to 5, asked for at 4 to 7, enters at 4 and 5. It takes up one
        // entry per fitting rank, so a wide range gives a herb more entries to be picked from.
        for (int rank = std::max(lowest, range.first); rank <= std::min(highest, range.second); ++rank)
            fitting.push_back({id, static_cast<item_rank>(rank), 1});
        // Clamps the lower end of the request into the herb's own range: asked for rank 5, a herb
        // of ranks 1 to 3 gives 3; asked for rank 2, one of ranks 4 to 6 gives 4.
        nearest.push_back({id, static_cast<item_rank>(std::max(lowest, std::min(highest, range.first))), 1});
    }
    // One fitting herb is enough to drop the whole fallback list, including the entries of herbs
    // that do not fit.
    return fitting.empty() ? nearest : fitting;
}

}  // namespace

float item::element_entry(element e, int points) {
    return static_cast<float>(static_cast<int>(e) * element_unit + points);
}

ordered_map<element, int> item::get_element_point() const {
    ordered_map<element, int> totals;
    // Sums the entries of one element: 3004 and 3002 together make 6 points of element 3.
    for (const auto& [e, points] : element_entries(*this)) totals[e] += points;
    return totals;
}

std::string item::get_element_point_string() const {
    std::string line;
    // Lists the entries one by one, unlike get_element_point, so an element held in two entries is
    // named twice.
    for (const auto& [e, points] : element_entries(*this))
        line += element_tool::get_name(e) + num_tool::NumberToChineseByRecursion(points);
    return line;
}

element item::get_lingbao_element() const {
    std::pair<element, int> best{element::gold, 0};
    for (const auto& total : get_element_point()) {
        // Strictly greater, so on a tie the element met first wins. An item without points answers
        // gold.
        if (total.second > best.second) best = total;
    }
    return best.first;
}

item_rank item::true_rank() const {
    return rank != item_rank::none ? rank : static_cast<item_rank>(to_int(get_data(item_key::true_rank)));
}

ref<item> item::creat_jianding_lingbao(int id, item_rank rank) {
    const ref<item> unappraised = get_item_by_id(item_type::wupin, wupin_id::unappraised_herb);
    // The use value carries the id of the herb hidden inside, while the item's own id stays that
    // of the unappraised herb.
    unappraised->set_data(item_key::use_value, static_cast<float>(id));
    unappraised->rank = rank;
    return unappraised;
}

ref<item> item::creat_shiyuan(ref<character> c) {
    constexpr float qi_per_point = 400;
    constexpr int most_points = 9;

    const ref<item> essence = get_item_by_id(item_type::lingbao, lingbao_id::corpse_source);
    essence->rank = static_cast<item_rank>(c->max_rank());
    essence->set_data(item_key::essence_power, c->get_power());
    essence->set_data("gender", static_cast<float>(c->gender));
    essence->set_data("race", static_cast<float>(c->this_race));
    // The key "e" lacks the word "element", so element_entries does not count this plain element
    // number as points.
    essence->set_data("e", static_cast<float>(c->main_element()));
    for (const element e : element_tool::five_qi) {
        // A value of 1200 gives 3 points, and 4000 would give 10 but is capped at 9. Elements that
        // come to 0 points get no entry.
        const int points = std::min(to_int(c->get_element_value(e) / qi_per_point), most_points);
        if (points > 0) essence->set_data(text::format("element{0}", e), element_entry(e, points));
    }
    // Guarantees a first entry: if neither the table row nor the loop set one, the main element
    // gets a single point there.
    if (!essence->contains_data(item_key::first_element))
        essence->set_data(item_key::first_element, element_entry(c->main_element(), 1));
    return essence;
}

ordered_map<int, std::vector<int>> item::get_lingbao_place() { return herb_places(); }

std::vector<int> item::get_zhou_lingbao_list(map_type zhou) {
    std::vector<int> herbs;
    for (const int place : game().big_map_data.at(static_cast<int>(zhou))) {
        // A herb that grows in several places of the region is listed once, and a place without
        // herbs adds nothing.
        for (const int id : value_or(herb_places(), place)) add_unique(herbs, id);
    }
    return herbs;
}

std::vector<herb_draw> item::get_lingbao_by_pool(const std::vector<int>& pool, int num, std::pair<int, int> range) {
    const std::vector<herb_draw> possible = possible_draws(pool, range);
    std::vector<herb_draw> drawn;
    // The emptiness test keeps the pick from running on an empty list, as happens with an empty
    // pool.
    for (int i = 0; i < num && !possible.empty(); ++i) {
        const herb_draw herb = rng::pick(possible);
        const auto same = std::find_if(drawn.begin(), drawn.end(),
                                       [&](const herb_draw& d) { return d.id == herb.id && d.rank == herb.rank; });
        if (same == drawn.end()) {
            drawn.push_back(herb);
        } else {
            // Each possible draw starts with a count of 1, so the counts in the result add up to
            // the number of draws.
            ++same->num;
        }
    }
    return drawn;
}

void item::get_random_lingbao_by_rank(ref<character> c, item_rank rank, int num) {
    const int wanted = static_cast<int>(rank);
    // Uses the rank of the draw and not the one asked for, since the two differ when no common
    // herb grows at the wanted rank.
    for (const herb_draw& herb : get_lingbao_by_pool(common_herbs, num, {wanted, wanted}))
        c->this_bag->add_item(item_type::lingbao, herb.id, herb.num, herb.rank);
}

}  // namespace qingya
