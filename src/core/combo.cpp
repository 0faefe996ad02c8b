/*
 * Reads combo records from the "combo" table and works out which of them a list of talents makes.
 * `check_combo` tests the records one by one through `is_made_by`, which either follows the order
 * of the talents or ignores it.
 */
#include "core/combo.hpp"

#include "core/textasset_datas.hpp"

namespace qingya {

namespace {

// One pass that looks for `needed` as a subsequence; other talents may stand between. Needing 3,
// 5, the list 3, 9, 5 passes and 5, 3 fails.
bool appear_in_order(const std::vector<int>& needed, const std::vector<int>& talents) {
    auto next = needed.begin();
    for (const int taken : talents) {
        if (next != needed.end() && taken == *next) ++next;
    }
    return next == needed.end();
}

bool is_made_by(const combo& c, const std::vector<int>& talents) {
    // An empty requirement would pass both tests below, so it is turned away here.
    if (c.name.empty() || c.need_talent.empty()) return false;
    if (c.need_sort) return appear_in_order(c.need_talent, talents);
    return !any_of(c.need_talent, [&](int needed) { return !contains(talents, needed); });
}

}  // namespace

combo combo::get_list_by_id(int id) { return textasset_datas::record<combo>("combo", id); }

std::vector<combo> combo::get_list() { return textasset_datas::records<combo>("combo"); }

std::vector<combo> combo::get_list_by_range(int start_id, int num) {
    return textasset_datas::slice<combo>("combo", start_id, num);
}

std::vector<int> combo::check_combo(const std::vector<int>& talents) {
    std::vector<int> made;
    // Even a combo that needs a single talent is not made by that talent alone.
    if (talents.size() < 2) return made;
    for (const combo& c : textasset_datas::records<combo>("combo")) {
        if (is_made_by(c, talents)) made.push_back(c.id);
    }
    return made;
}

}  // namespace qingya
