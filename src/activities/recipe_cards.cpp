/*
 * Builds pill recipes as cards and keeps the saved ones and the brewing history. book() and
 * record_of() make cards from pills and their herbs, the functions that change a stored list load
 * it whole, edit it and write it back, and material_lines() turns a card into upright text. The
 * cards made here list their herbs one unit per entry, and grouped() adds them up for display.
 */
#include "activities/recipe_cards.hpp"

#include "core/color_tool.hpp"
#include "core/ids/items.hpp"
#include "core/item.hpp"
#include "core/messages.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"

namespace qingya::recipe_cards {
namespace {

constexpr int history_length = 20;

using namespace lingbao_id;

// An id stands once per unit needed: two rock_moss in a list mean two of that herb, which
// material_lines() shows as one line with the number 2.
const ordered_map<int, std::vector<int>> book_herbs = {
    {danyao_id::qi_gathering_pill, {spring_pearl, fire_spirit_stone}},
    {danyao_id::disguise_pill, {goldthread_orchid, parasol_wood, rock_moss, rock_moss}},
    {danyao_id::strength_pill, {ground_spirit_stone, ice_heart_leaf, red_pepper}},
    {danyao_id::gold_pill, {goldthread_orchid, ironleaf}},
    {danyao_id::wood_pill, {green_vine, green_vine, wild_ginseng}},
    {danyao_id::water_pill, {ice_heart_leaf, spring_pearl, water_caltrop}},
    {danyao_id::fire_pill, {red_pepper, vermilion_fruit}},
    {danyao_id::ground_pill, {sealwort, rock_moss, rock_moss}},
};

// Counts entries and ignores their own `num`: a group starts at 1 and grows by 1 for each further
// match, in order of first appearance.
std::vector<material> grouped(const std::vector<material>& herbs) {
    std::vector<material> groups;
    for (const material& herb : herbs) {
        if (material* group = material::find(groups, herb)) {
            ++group->num;
        } else {
            groups.emplace_back(herb.id, herb.type, 1, herb.rank);
        }
    }
    return groups;
}

}  // namespace

std::vector<default_danfang> book() {
    std::vector<default_danfang> cards;
    for (const int pill : game().danshu) {
        default_danfang& card = cards.emplace_back(record_of(item::get_item_by_id(item_type::danyao, pill), {}));
        for (const int herb : value_or(book_herbs, pill))
            card.materials.emplace_back(herb, item_type::lingbao, 1, item_rank::white);
    }
    return cards;
}

// `materials` gets one unit for each ref passed, whatever number the item itself holds, so a herb
// used twice has to be passed twice.
default_danfang record_of(const ref<item>& pill, const std::vector<ref<item>>& herbs) {
    default_danfang record;
    record.name = pill->name;
    record.effect = pill->get_use_info(nullptr);
    for (const ref<item>& herb : herbs) record.materials.emplace_back(herb->id, item_type::lingbao, 1, herb->rank);
    return record;
}

void set_deafult_danfnag(const default_danfang& recipe) {
    std::vector<default_danfang> saved = default_danfang::get_default_danfang();
    saved.push_back(recipe);
    default_danfang::save_default_danfang(saved);
    global_tips::tips("丹方 " + recipe.name + " 设置成功");
}

void delete_danfang(const default_danfang& recipe) {
    std::vector<default_danfang> saved = default_danfang::get_default_danfang();
    std::erase_if(saved, [&](const default_danfang& each) { return each.id == recipe.id; });
    default_danfang::save_default_danfang(saved);
    global_tips::tips("已经删除丹方 " + recipe.name);
}

void add_to_history(const std::vector<default_danfang>& brews) {
    std::vector<default_danfang> history = default_danfang::get_liandan_history();
    append(history, brews);
    // Drops the oldest from the front: 19 old brews and 3 new ones make 22, so the first 2 go.
    if (count_of(history) > history_length) history.erase(history.begin(), history.end() - history_length);
    default_danfang::save_liandan_history(history);
}

std::string upright(const std::string& line) { return "<rotate=90>" + line + "</rotate>"; }

std::vector<std::string> material_lines(const default_danfang& recipe, bool dis_rank, bool danshucanjuan) {
    std::vector<std::string> lines;
    for (const material& group : grouped(recipe.materials)) {
        const ref<item> herb = item::get_item_by_id(item_type::lingbao, group.id);
        // Has to be set before get_rank_name() is asked below, or the line would show the rank
        // that the herb was looked up with.
        herb->rank = group.rank;
        const std::string rank = dis_rank ? "·" + text::characters(herb->get_rank_name()).front() : "";
        const std::string line = upright(text::format("{0}{1}·{2}", herb->name, rank, group.num));
        lines.push_back(danshucanjuan && group.rank == item_rank::red ? color_tool::tagged(line, "ff2a36") : line);
    }
    return lines;
}

}  // namespace qingya::recipe_cards
