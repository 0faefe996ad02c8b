/*
 * Runs a chain of selection dialogs, one per pick. Each answer is appended to the game's
 * temp_item_list and calls ask_next again, which either opens the next dialog or runs the final
 * action. The list is shared state, so the final action should read it before another selection
 * clears it.
 */
#include "core/item_picker.hpp"

#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/item.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"

namespace qingya::item_picker {
namespace {

bool is_exhausted(const ref<item>& entry) {
    const auto& picks = game().temp_item_list;
    // A stack of 3 can be picked three times and then drops out of the choices.
    return std::count(picks.begin(), picks.end(), entry) >= entry->num;
}

void ask_next(const item_choice& all, int times, const action& done) {
    // Empty picks count as well, since they are entries of the list too.
    const int picks_made = count_of(game().temp_item_list);
    game().set_temp_value("timer", static_cast<float>(picks_made));

    item_choice turn = all;
    // Filters a copy; the full list travels on in the callback and is filtered afresh each turn.
    std::erase_if(turn.items, is_exhausted);
    if (picks_made >= times || turn.items.empty()) return done();

    turn.title = text::format("{0}[第{1}次]", all.title, picks_made + 1);
    turn.picked = [all, times, done](ref<item> picked) {
        game().temp_item_list.push_back(picked);
        ask_next(all, times, done);
    };
    dialogs().select_item(std::move(turn));
}

}  // namespace

void more_item_select(const std::string& title, int times, std::vector<ref<item>> candidates, action done,
                      bool can_cancle, bool can_null, bool element_point) {
    // Picks left from an earlier selection would otherwise count towards this one and end it too
    // soon.
    game().temp_item_list.clear();
    ask_next({title, std::move(candidates), nullptr, can_cancle, can_null, element_point}, times, done);
}

void more_item_select(const std::string& title, int times, const std::vector<item_type>& types, action done,
                      bool can_cancle, bool can_null, bool element_point) {
    more_item_select(title, times, player_bag().get_range_by_type(types), std::move(done), can_cancle, can_null,
                     element_point);
}

}  // namespace qingya::item_picker
