// Entering an exploration area, and coming out of it with the finds.
#include "core/data_keys.hpp"
#include "core/ids/buff.hpp"
#include "events/scripts/script_tools.hpp"
#include "world/area_scan_map.hpp"
#include "world/area_scan_map_tool.hpp"
#include "world/map_tool.hpp"
#include "world/place_entity.hpp"

namespace qingya {
namespace {

// Takes the player into an exploration area and settles the run at its end. Entry offers the open
// depths and keeps the chosen one as a temporary value; the next window reads it when a path is
// clicked and starts the scan. The area object in now_area_scan_map gathers herb counts and action
// points along the way. At the end the counts become items in the bag, the place's progress moves
// on and the action points are charged.
constexpr int paths_into_area = 3;

std::string assess(float own_power, float enemy_power) {
    // The advice asks for a fifth more power than the enemy has, and calls the fight easy from one
    // and a half times that. Against 1000 the thresholds are 1200 and 1800.
    const float needed = 1.2f * enemy_power;
    if (own_power >= 1.5f * needed) return "你觉得自己可以轻松应付";
    if (own_power >= needed) return "你觉得自己勉强可以应付";
    return text::format("你觉得自己的修为还不足以应对,起码到了{0}修为再试试比较好", needed);
}

void choose_depth(event_entity& window) {
    // Choosing the area also makes it the current run, the same object that end_run settles later.
    const auto area = game().now_area_scan_map = area_scan_map::get_list_by_id(game().now_place);
    const auto place = game().now_stay_place();
    const int deepest = to_int(place->get_data(place_key::open_depth));
    window.this_event.info = text::format(
        "{0}:\n当前深度：{1}/{2}(进行区域探索将消耗若干行动力[取决于你在此区域探索的遭遇及相关事件等,并且开始后直到最终节点前都无法终止探索])",
        place->_name(), deepest, area->max_depth);
    // Only depths up to the stored open depth are offered, so nothing beyond it can be chosen.
    // With an open depth of 0 the single choice left is to turn back.
    for (int depth = 1; depth <= deepest; ++depth) {
        // Depths count from 1 but base_enemy_power from 0, so depth 1 reads entry 0. The table
        // needs an entry for each open depth.
        window.this_event.info += text::format(
            "\n深度{0}:{1}", depth, assess(window.player->get_power(), area->base_enemy_power.at(depth - 1)));
        window.add_new_select_click(
            text::format("深度{0}", depth),
            [depth] { game().set_temp_value(story_key::chosen_depth, static_cast<float>(depth)); },
            event_id::exploration_start);
    }
    window.add_select("再做准备");
}

void choose_path(event_entity& window) {
    for (int path = 0; path < paths_into_area; ++path) {
        // All the paths lead to the same scan; the number only decides which button was pressed.
        // The depth is looked up at the click, so choose_depth must have stored it beforehand.
        window.add_button_click(
            path, [] { area_scan_map_tool::start_area_scan(to_int(game().temp_value.at(story_key::chosen_depth))); });
    }
}

// The rarer a herb, the likelier that the player cannot tell what it is.
ref<item> unpack(const herb_draw& draw, int rank) {
    // A herb of rank 3 is unknown three times in ten, and one of rank 0 is always recognised.
    const bool is_unknown = rng::chance(0.1f * static_cast<float>(rank));
    const ref<item> herb = is_unknown ? item::creat_jianding_lingbao(draw.id, static_cast<item_rank>(rank))
                                      : item::get_item_by_id(item_type::lingbao, draw.id);
    if (!is_unknown) herb->rank = static_cast<item_rank>(rank);
    // An unappraised herb counts as a single item whatever number was drawn, while a recognised
    // one keeps the drawn number.
    herb->num = is_unknown ? 1 : draw.num;
    return herb;
}

void count_finds(event_entity& window, const area_scan_map& run) {
    const std::vector<int> pool = value_or(item::get_lingbao_place(), game().now_place);
    std::vector<ref<item>> finds;
    for (const auto& [rank, count] : run.lingbao_list) {
        // The range {rank, rank} holds the draw to exactly the rank that the run recorded, and
        // count says how many draws that rank has earned.
        for (const herb_draw& draw : item::get_lingbao_by_pool(pool, count, {rank, rank})) {
            finds.push_back(unpack(draw, rank));
        }
    }
    if (finds.empty()) return;
    window.this_event.add_tips("获得" + item::get_list_string(finds, true));
    for (const auto& herb : finds) window.player->this_bag->add_item(herb);
}

// No map of the chasm is sold: it is found from the far end of the shore.
void find_dragon_chasm() {
    // The place being known already marks the discovery as made, so finishing the shore again does
    // not retell it.
    if (game().place_entitys.contains(place_id::haunted_depths)) return;
    map_tool::unlock_map(place_id::haunted_depths);
    tell_next(
        "回程赶上了大退潮。黑沙尽头露出一道从没见过的地缝,海水灌进去,许久听不见落底的声音。你扶着缝口一根弯曲的石柱往下看,掌心摸到细密的孔,才明白那是一根肋骨。\n"
        "绘图老者的图画到这里便是空白。你蘸着海水磨了墨,自己添上一笔。(解锁地点:龙骨渊)");
}

void record_progress(event_entity& window, const area_scan_map& run) {
    const ref<place_entity> place = game().place_entitys.at(run.target_id);
    // Each completed run opens one more depth until max_depth is reached: with 2 of 5 open, the
    // third opens. A run finished with all 5 open marks the place as fully explored instead.
    if (const float deepest = place->get_data(place_key::open_depth); to_int(deepest) < run.max_depth) {
        place->set_data(place_key::open_depth, deepest + 1);
        return window.this_event.add_tips("接下来可以尝试更深入的区域了");
    }
    place->set_data(place_key::fully_explored, 1);
    if (run.target_id == place_id::haunted_wilds) find_dragon_chasm();
}

void end_run(event_entity& window) {
    const ref<area_scan_map> run = game().now_area_scan_map;
    game().tam->advance_if_held(task_id::finish_exploration);
    // The return trip adds a tenth to the points gathered on the way, so 100 become 110. They are
    // charged at the very end, after the finds and the progress are recorded.
    run->ac_point = to_int(static_cast<float>(run->ac_point) * 1.1f);
    // The temple's blessing is meant for this run's battles, so it is taken off before the player
    // leaves.
    window.player->remove_buff(buff_id::temple_blessing);
    window.this_event.info =
        "行走了数日你终于走到了刚进来的地方,眼看此处并无危险,你将自己这次探索收获的灵宝都拿出来仔细清点一下,完事后便带着自己的战利品走向远方......";
    count_finds(window, *run);
    record_progress(window, *run);
    game().remove_ac_point(run->ac_point);
}

const script_table exploration = {
    {event_id::exploration_entry, choose_depth},
    {event_id::exploration_start, choose_path},
    {event_id::exploration_end, end_run},
};

}  // namespace
}  // namespace qingya
