// Alchemy, crafting, cooking and talismans. Each goes through the whole making once, whether or not it can succeed.
#include "playtest/bot/policies/policy.hpp"

namespace qingya::playtest {
namespace {

// Returns copies of the captions, so that pressing one may change the view without harm to the
// rest of the list.
std::vector<std::string> captions_starting(bot& b, const std::string& start) {
    std::vector<std::string> found;
    for (const control& each : b.look().pressables)
        if (each.caption.starts_with(start)) found.push_back(each.caption);
    return found;
}

void press_each_starting(bot& b, const std::string& start) {
    for (const std::string& caption : captions_starting(b, start)) b.press(caption);
}

void fill_from_recipe_book(bot& b) {
    if (!b.press("丹书")) return;
    const auto cards = filter(b.look().pressables, [](const control& each) { return each.caption == "使用丹方"; });
    // The book may close on any of these cards, so its presence is checked before each tap and
    // before closing it.
    for (const control& card : cards)
        if (b.is_at("danfang_plane")) b.tap(&card);
    if (b.is_at("danfang_plane")) b.press("关闭");
}

}  // namespace

void brew(bot& b) {
    b.press("选择丹炉");
    // Without this slot there is nothing to fill, and the brewing is skipped.
    if (b.press("药槽1")) {
        fill_from_recipe_book(b);
        // Materials are picked by hand only while the filling still waits to be confirmed.
        if (b.look().find("确认填充")) press_each_starting(b, "材料");
        b.press("确认填充");
        b.press("开始炼丹");
    }
    if (b.on_whim()) rummage(b, 10);
}

void follow_recipe(bot& b) {
    // What remains after the way out and the buttons for choosing and starting is taken for a
    // recipe.
    const auto is_recipe = [](const control& each) {
        return each.caption != "关闭" && !each.caption.starts_with("开始") && !each.caption.starts_with("选择");
    };
    const std::string screen = b.look().screen;
    // Up to three recipes a visit. Crafting and cooking share the context "recipes", and with it
    // their novelty.
    for (int left = 3; left > 0 && b.is_at(screen) && b.tap_novel("recipes", is_recipe); --left) {
        press_each_starting(b, "选择");
        press_each_starting(b, "开始");
    }
}

void make_talisman(bot& b) {
    press_each_starting(b, "材料");
    b.press("开始炼制");
}

}  // namespace qingya::playtest
