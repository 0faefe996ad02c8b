/*
 * Builds the captions and descriptions of a paged book of achievements or combos, marking the ones
 * already earned. The constructor loads the earned ids once, so a record gained later does not
 * show in a book that already exists. Choosing a kind goes back to page 0, paging stays within 0
 * to 9, and the entries of the current page are built afresh on each call.
 */
#include "activities/achievement_book.hpp"

#include "core/achievement.hpp"
#include "core/color_tool.hpp"
#include "core/combo.hpp"
#include "core/messages.hpp"
#include "core/talent.hpp"
#include "platform/text.hpp"
#include "world/system_data.hpp"

namespace qingya {
namespace {

std::string caption(const std::string& name, bool earned) {
    return color_tool::tagged(name, earned ? "ded770" : "7f7774");
}

// The fragments follow the reward text, with a comma between them only when there is such text:
// five fragments alone read 灵魂碎片*5.
std::string describe(const achievement& goal, bool earned) {
    const std::string fragments =
        text::format(goal.reward.empty() ? "灵魂碎片*{0}" : ",灵魂碎片*{0}", goal.fragment_num);
    return text::format("{0}({1})\n条件:{2}\n奖励:{3}", goal.name, earned ? "已达成" : "未达成", goal.info,
                        goal.reward + fragments);
}

std::string describe(const combo& made, bool earned) {
    std::vector<std::string> talents;
    for (const int id : made.need_talent) talents.push_back(talent::get_by_id(id).name);
    return text::format("{0}\n效果:{1}\n组合:{2}{3}", made.name, earned ? made.effect : "???", text::join(talents, "+"),
                        made.need_sort ? "(有序)" : "");
}

template <class Definition>
std::vector<achievement_book::entry> page_of(int page, const std::vector<int>& earned_ids) {
    constexpr int size = achievement_book::page_size;
    // Starts from 18 placeholders, so a page with fewer definitions still has a full set of
    // entries.
    std::vector<achievement_book::entry> entries(size, {caption("未开放", false), "未开放,敬请期待！"});
    // Page 2 asks for 18 definitions from offset 36.
    const auto definitions = Definition::get_list_by_range(page * size, size);
    for (int k = 0; k < count_of(definitions); ++k) {
        // A nameless definition leaves its placeholder standing, and those after it keep their
        // positions.
        if (definitions[k].name.empty()) continue;
        const bool earned = contains(earned_ids, definitions[k].id);
        entries.at(k) = {caption(definitions[k].name, earned), describe(definitions[k], earned)};
    }
    return entries;
}

}  // namespace

achievement_book::achievement_book()
    : soul_fragment_(system_data::load_base().soul_fragment),
      earned_achievements_(system_data::load_achievement()),
      earned_combos_(system_data::load_combo()) {}

void achievement_book::show(mode kind) {
    mode_ = kind;
    page_ = 0;
}

void achievement_book::page_up() {
    if (page_ == 0) return global_tips::tips("已经是第一页了");
    --page_;
}

void achievement_book::page_down() {
    if (page_ + 1 == max_page) return global_tips::tips("已经是最后一页了");
    ++page_;
}

std::string achievement_book::page_text() const { return text::format("{0}/{1}", page_ + 1, max_page); }

std::vector<achievement_book::entry> achievement_book::entries() const {
    return mode_ == mode::achievements ? page_of<achievement>(page_, earned_achievements_)
                                       : page_of<combo>(page_, earned_combos_);
}

}  // namespace qingya
