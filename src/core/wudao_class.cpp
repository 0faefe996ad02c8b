/*
 * Looks up insights and lists those a character may gain or deepen, by track, race and realm.
 * Levels count from 1, while the lists per level are indexed from 0.
 */
#include "core/wudao_class.hpp"

#include "core/character.hpp"
#include "core/num_tool.hpp"
#include "core/textasset_datas.hpp"

namespace qingya {

namespace {

bool suits_race(const wudao_class& insight, const character& c) {
    // An empty list admits every race, and race::sprite stands for all sprites.
    return insight.limit_race.empty() || contains(insight.limit_race, c.this_race) ||
           (c.is_sprite() && contains(insight.limit_race, race::sprite));
}

bool next_level_is_open(const wudao_class& insight, const character& c, int rank) {
    // The level held is also the index of the next one: holding 2 checks limit_rank[2], the realm
    // for level 3. At the last level nothing is open.
    const int held_level = value_or(c.wudao, insight.id);
    return held_level < count_of(insight.limit_rank) && rank >= insight.limit_rank.at(held_level);
}

}  // namespace

wudao_class wudao_class::get_by_id(int id) { return textasset_datas::record<wudao_class>("wudao_class", id); }

std::vector<wudao_class> wudao_class::get_list() { return textasset_datas::records<wudao_class>("wudao_class"); }

std::vector<wudao_class> wudao_class::get_base_list(ref<character> target, pr_type pr, int rank) {
    std::vector<wudao_class> open;
    for (const wudao_class& insight : get_list()) {
        // The first nameless record ends the list, so nothing after it is offered.
        if (insight.name.empty()) break;
        if (insight.limit_pr == pr && suits_race(insight, *target) && next_level_is_open(insight, *target, rank))
            open.push_back(insight);
    }
    return open;
}

std::string wudao_class::get_name(int level) const {
    return level > 0 ? name + "·" + num_tool::OneBitNumberToChinese(level) : name;
}

// Level 0 has no values and throws.
std::string wudao_class::get_info(int level) const {
    std::string filled = info;
    int index = 0;
    for (const std::string& value : text::split(values.at(level - 1), "="))
        filled = text::replace_all(filled, text::format("value{0}", index++), value);
    return filled;
}

}  // namespace qingya
