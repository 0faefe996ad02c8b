/*
 * Gives statuses their monthly effect and their description text. Each month run counts a status
 * down and then looks up its effect by id; a status without a row only loses a month. The meaning
 * of value0 depends on the status, for instance a number of layers or a dish, so effects and
 * descriptions must read it alike. A status whose months have run out is not removed here.
 */
#include "core/buff.hpp"

#include "core/character.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/items.hpp"
#include "core/textasset_datas.hpp"
#include "platform/numbers.hpp"
#include "world/data_manager.hpp"
#include "world/world_setting.hpp"

namespace qingya {

namespace {

void tell_effect(const buff& status, const character& c, const std::string& effect) {
    c.tell(c._name() + "因为" + status.name + effect);
}

void suffer_plague(buff& status, character& c) {
    // Told before the loss, which may kill the holder. With a max_hp of 50 the loss is 10.
    tell_effect(status, c, "减少了20%最大生命上限的血量");
    c.change_hp(-c.max_hp * 0.2f);
}

void enjoy_spider_blessing(buff& status, character& c) {
    c.change_power(10, c.main_element());
    tell_effect(status, c, "效果修为+10");
}

void ease_restriction(buff& status, character&) { status.value0 -= 1; }

void digest_food(buff& status, character& c) {
    // The dish is stored in value0; one that matches no branch below has no monthly effect.
    const int dish = to_int(status.value0);
    if (dish == food_id::water_ground_dish) {
        c.change_power(5, element::water);
        c.change_power(5, element::ground);
        tell_effect(status, c, "效果土炁+5,水炁+5");
    } else if (dish == food_id::water_dish || dish == food_id::strength_dish) {
        c.change_power(3, dish == food_id::water_dish ? element::water : element::strength);
        // Takes the info text up to its first comma and drops the word for monthly, so the message
        // follows the table's wording.
        tell_effect(status, c, "效果" + text::replace_all(text::split(status.info, ",").front(), "每月", ""));
    }
}

const ordered_map<int, void (*)(buff&, character&)> monthly_effects = {
    {buff_id::plague, suffer_plague},
    {buff_id::spider_blessing, enjoy_spider_blessing},
    {buff_id::dao_restriction, ease_restriction},
    {buff_id::food, digest_food},
};

// On hard the 10% in the table's text is shown as 20%; value0 is the number of layers.
std::string heavy_wound_info(const buff& wound) {
    const bool is_hard = game().setting->hard == world_setting::game_hard::hard;
    return (is_hard ? text::replace_all(wound.info, "10%", "20%") : wound.info) +
           text::format("(当前层数为{0}层)", wound.value0);
}

// Doubled past rank 4, the wine asks for no points at all, and then it stirs nothing.
std::string taochan_wine_info(const buff& wine) {
    const int points = wine.wine_points_per_layer();
    if (points <= 0) return "逃禅酒的后劲太烈,反倒压住了气血:花费行动力不再积累醉意。";
    return text::replace_all(wine.info, "value", std::to_string(points));
}

}  // namespace

ref<buff> buff::get_by_id(int id) { return textasset_datas::record<ref<buff>>("buff", id); }

std::vector<ref<buff>> buff::get_list() { return clone(textasset_datas::records<ref<buff>>("buff")); }

// Each step of value0 saves 10 points: 4 gives 50, and from 9 on the result is 0 or less.
int buff::wine_points_per_layer() const { return 90 - 10 * to_int(value0); }

std::string buff::get_buff_info() const {
    switch (id) {
        case buff_id::heart_demon_slain:
        case buff_id::dao_restriction:
        case buff_id::drunk: return text::replace_all(info, "value0", text::fixed(value0, 0));
        case buff_id::heavy_wound: return heavy_wound_info(*this);
        case buff_id::taochan_wine: return taochan_wine_info(*this);
        default: return info;
    }
}

void buff::run(ref<character> c) {
    // Counted down first, yet the effect still runs in the month that brings during to 0.
    --during;
    if (const auto effect = value_or(monthly_effects, id)) effect(*this, *c);
}

}  // namespace qingya
