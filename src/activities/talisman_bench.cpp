/*
 * Makes a talisman in three stages: start sizes the positions and clears them, the dialog fills
 * them one by one, and lianzhi_fulu checks them, pays and delivers. The positions in button_link
 * hold references to herbs, and nothing leaves the bag until every check has passed. The herbs are
 * read for power and rank first and spent afterwards.
 */
#include "activities/talisman_bench.hpp"

#include "activities/ingredient_claims.hpp"
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/data_keys.hpp"
#include "core/element_tool.hpp"
#include "core/ids/items.hpp"
#include "core/ids/task.hpp"
#include "core/messages.hpp"
#include "core/power_rank.hpp"
#include "platform/numbers.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"

namespace qingya {
namespace {

constexpr float power_per_point = 200;
constexpr float saving_chance_per_level = 0.05f;

// Relies on the order of item_rank: blue up to just below purple gives 4 positions, purple to red
// gives 8, and any rank outside blue to red gives 2.
int positions_for(item_rank rank) {
    if (rank < item_rank::blue || rank > item_rank::red) return 2;
    return rank < item_rank::purple ? 4 : 8;
}

void imbue(item& talisman, const std::vector<ref<item>>& herbs) {
    float points = 0;
    for (const ref<item>& herb : herbs)
        for (const auto& entry : herb->get_element_point()) points += static_cast<float>(entry.second);
    // With 10 points in all, the power is 10 * 200 = 2000, or 1600 for these two talismans.
    const bool is_weakened = talisman.id == fulu_id::summer || talisman.id == fulu_id::autumn;
    const float power = points * power_per_point * (is_weakened ? 0.8f : 1.f);

    // The rank is the lower of the herbs' mean rank and the player's yaocang rank, so good herbs
    // can't lift a talisman above the maker's realm. If that comes to none, the talisman keeps the
    // rank of its pattern.
    const auto realm = static_cast<item_rank>(game().player->find_power_rank(pr_type::yaocang)->rank);
    const item_rank rank = std::min(ingredient_claims::mean_rank(herbs), realm);
    if (rank != item_rank::none) talisman.rank = rank;
    talisman.set_data(item_key::maker, character::player_id);
    talisman.set_data(item_key::herb_points, points);
    talisman.set_data(item_key::max_value, power);
    talisman.set_data(item_key::use_value, power);
}

// Returns the note on the herbs that the player's mastery has saved, if any.
std::string use_herbs(bag& carried, const std::vector<ref<item>>& herbs) {
    const int mastery = game().fudao_level;
    std::vector<std::string> saved;
    for (const ref<item>& herb : herbs) {
        // At mastery 3 each herb has a 15% chance of being kept, and at most 3 are kept. Once that
        // cap is reached no more rolls are made and the remaining herbs are all spent.
        if (count_of(saved) < mastery && rng::value() < static_cast<float>(mastery) * saving_chance_per_level) {
            saved.push_back(herb->_name());
        } else {
            carried.lower_entry(herb);
        }
    }
    return saved.empty() ? "" : "(因为对符道的深刻理解节省了以下灵宝：" + text::join(saved, ",") + ")";
}

}  // namespace

ref<item> talisman_bench::pattern() const { return item::get_item_by_id(item_type::fulu, target_id); }

void talisman_bench::start(int fulu_id) {
    target_id = fulu_id;
    const ref<item> talisman = pattern();
    e = static_cast<element>(to_int(talisman->get_data(item_key::element)));
    // Drops whatever was chosen for an earlier talisman; null marks an open position.
    button_link.assign(positions_for(talisman->rank), nullptr);
    player_bag().process_null_item();
    changed_();
}

std::string talisman_bench::tips_text() const {
    return text::format("需要{0}个{1}属性的灵宝", material_count(), element_tool::get_name(e));
}

void talisman_bench::select_fulu_material(int position) {
    const auto is_of_element = [this](const ref<item>& herb) { return herb->get_lingbao_element() == e; };
    // Only herbs that the other positions leave spare are offered. Picking null empties the
    // position again.
    dialogs().select_item({.title = "选择符箓炼制的灵宝",
                           .items = filter(ingredient_claims(button_link).spare_herbs(), is_of_element),
                           .picked = [this, position](ref<item> herb) { put_fulu_material(position, herb); },
                           .can_cancle = false,
                           .can_null = true,
                           .element_point = true});
}

void talisman_bench::put_fulu_material(int position, const ref<item>& herb) {
    button_link.at(position) = herb;
    changed_();
}

bool talisman_bench::lianzhi_fulu() {
    if (contains(button_link, ref<item>()) || !ingredient_claims(button_link).are_covered()) {
        global_tips::tips("放置的材料不足");
        return false;
    }
    if (!item::can_lianzhi_fulu(game().player, target_id)) return false;

    bag& carried = player_bag();
    const ref<item> talisman = pattern();
    // Paper and sand are paid by the pattern's rank, so this has to come before imbue, which may
    // overwrite it. The rank's number is also the amount of sand.
    carried.remove_item(item_type::wupin, wupin_id::talisman_paper, 1, talisman->rank);
    carried.remove_item(item_type::wupin, wupin_id::talisman_sand, static_cast<int>(talisman->rank));
    imbue(*talisman, button_link);
    carried.add_item(talisman);
    const std::string savings = use_herbs(carried, button_link);
    global_tips::tips("你成功炼制出一张" + talisman->_name() + savings);

    game().remove_ac_point(ac_cost);
    game().tam->advance_if_held(task_id::make_talisman);
    return true;
}

}  // namespace qingya
