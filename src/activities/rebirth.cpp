/*
 * Settles a finished life in two steps that share `kept`. dead_info() copies the slot index,
 * achievements and combos out of the running game and opens the death panel; it deletes no slot.
 * After the player confirms, complete() merges that copy into the lasting records, deletes the
 * slots and shows the closing dialog. dead_info() therefore has to come first.
 */
#include "activities/rebirth.hpp"

#include "activities/save_slots.hpp"
#include "core/character.hpp"
#include "core/element_tool.hpp"
#include "core/ids/achievement.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/save_info.hpp"
#include "world/system_data.hpp"

namespace qingya::rebirth {
namespace {

constexpr int death_achievement_rank = 4;
// closing_text() spells the 100 out again in its text, so change both together.
constexpr int fragments_wanted = 100;

struct ended_life {
    int index = 0;
    std::vector<int> achievement_data;
    std::vector<int> combo_data;
} kept;

// The achievements that are judged only when a life is over.
void dead_process(const character& player) {
    if (player.max_rank() < death_achievement_rank) return;
    const bool lacks_a_qi = any_of(element_tool::five_qi, [&](element e) { return player.get_element_value(e) == 0; });
    if (player.strength == 0 && !lacks_a_qi) game().achievement_data.push_back(achievement_id::pure_qi);
    if (player.is_sprite()) game().achievement_data.push_back(achievement_id::great_sprite);
}

std::string closing_text(int soul_fragment) {
    const std::string whisper = soul_fragment < fragments_wanted
                                    ? text::format("“不够,还不够......”[需要灵魂碎片:{0}/100]", soul_fragment)
                                    : "“时机还未到,未到......”";
    return "黑暗,除了无边的黑暗还是只有黑暗。\n"
           "你感受到自己在这漆黑的空间中缓缓沉降,同时你的灵魂似乎在轻轻升腾。\n"
           "这就是自己的终点了么......\n"
           "在这一片虚无中你隐约望见头顶好像有一片朦胧的白色在缓缓流动,本能驱使你向那片光明挣扎前行。"
           "当你即将触及那片氤氲的白芒时,上方传来低语：" +
           whisper + "[未开放]";
}

void complete() {
    // The records come first: should they fail to be written, the life's saves are still there.
    add_unique(kept.achievement_data, achievement_id::first_rebirth);
    system_data::merge_life(kept.achievement_data, kept.combo_data);

    // Deleted only if it belongs to this life; an automatic save of another slot stays.
    if (save_slots::auto_save_origin() == kept.index) base_save::delete_save_slot(base_save::auto_slot);
    base_save::delete_save_slot(kept.index);
    kept = {};

    dialogs().dis_event(closing_text(system_data::load_base().soul_fragment), {{"沉入黑暗", [] {}}});
}

}  // namespace

void dead_info(const std::string& text) {
    // Runs before the copy below, since it adds to the game's own achievement list.
    dead_process(*game().player);
    // On easy the kept list is empty, yet complete() still adds the first rebirth to it, and
    // combos are kept at any difficulty.
    const bool earns_achievements = game().setting->hard != world_setting::game_hard::easy;
    kept = {game().save_id, earns_achievements ? game().achievement_data : std::vector<int>(), game().combo_data};
    messages().show_dead_plane(text);
}

void ask_to_complete(action completed) {
    dialogs().ask(
        {.title_text = "完成转生",
         .text = "你确定要完成此次转生吗？[将结算本次转生成就解锁及奖励获取,此举会彻底删除本次转生存档及相关自动存档]",
         .sure = [completed] {
             complete();
             completed();
         }});
}

}  // namespace qingya::rebirth
