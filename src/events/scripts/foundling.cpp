// 清荷, the foundling of 遥苍派, and the ice-heart leaf that cures her.
#include "core/data_keys.hpp"
#include "events/scripts/script_tools.hpp"
#include "world/map_tool.hpp"
#include "world/place_entity.hpp"
#include "world/team.hpp"
#include "world/time_manager.hpp"

namespace qingya {
namespace {

// Carries the foundling's story from her discovery to her recovery. Each scene sets up the next,
// either through a timed event or by adding it directly, so the chain stops if a handler skips its
// last step. Scenes bound to the isle go through play_at_home, which holds them back while the
// player is away. The illness ends with a leaf from the player's bag or one won on the quest, and
// both ways meet in begin_recovery. The leaf bed in the cold cave runs on its own growth count.
constexpr int months_until_initiation = 70;
constexpr int months_of_recovery = 6;
// The sect's reward scales with the rank of the leaf given: a leaf of rank value 3 earns 30
// contribution.
constexpr int contribution_per_leaf_rank = 10;
constexpr int months_to_ripen = 72;

// A scene that plays on the isle. A player who is elsewhere is called home, and it waits there as long as the task.
void play_at_home(event_entity& window, int homecoming_task, const std::string& scene_text, int next_event) {
    if (game().now_place != place_id::talisman_sect) {
        window.this_event.info = "你总觉得最近宗门会发生什么事情，不妨回去看一看吧。";
        game().tam->add_task(homecoming_task);
        // The same event is shown again on arrival, so the handler runs afresh and this time takes
        // the branch below.
        return show_on_arrival(place_id::talisman_sect, window.this_event.id);
    }
    window.this_event.info = scene_text;
    game().tam->process_task(homecoming_task);
    // The next scene is added only once this one has played, so a player who stays away holds up
    // the whole chain.
    game().em->add_event(next_event);
}

// A disciple called home by the master's letter comes months after the boat, and hears how it was found.
constexpr const char* told_on_return =
    "你赶回岛上时,山门的一根石桩上晒着一床小被子。师姐把事情从头讲了一遍,讲了足足一顿饭的工夫,师兄在一旁只点了两回头:\n";

// A senior wed to the player may have been on the road with them, and so away from the isle when the boat came.
constexpr const char* told_to_travellers =
    "你赶回岛上时,山门的一根石桩上晒着一床小被子。师父把事情从头讲了一遍,同你一道回来的人也在一旁听着:\n";

bool walks_with_player(int id) {
    return any_of(game().partners, [id](const ref<character>& c) { return c->id == id; });
}

void tell_who_was_home(event_entity& window) {
    const bool brother_away = walks_with_player(npc_id::talisman_elder_disciple);
    const bool sister_away = walks_with_player(npc_id::talisman_younger_disciple);
    // The framing goes in front of the event's own text, and one senior on the road is enough for
    // the version in which the master tells the story.
    window.this_event.info.insert(0, brother_away || sister_away ? told_to_travellers : told_on_return);
    // The story gives the elder disciple deeds on the isle, so they pass to others only when he
    // was away; a missing sister alone needs no change here.
    if (!brother_away) return;
    reword(window, {"师兄才涉水把它拖上岸", "师父才涉水把它拖上岸"});
    // Who is sent to ask depends on who stayed: the younger disciple if she was home, otherwise
    // the master goes in person.
    reword(window, {"“守拙,去问问,", sister_away ? "“我去问问," : "“小满,去问问,"});
}

void find_baby(event_entity& window) {
    // The homecoming task shows that the player was called back, so it is looked up before the
    // next line processes it.
    if (game().tam->contains(task_id::return_for_foundling)) tell_who_was_home(window);
    game().tam->process_task(task_id::return_for_foundling);
    game().tm->add_time_event(false, months_until_initiation, event_id::foundling_initiated);
}

void attend_initiation(event_entity& window) {
    play_at_home(
        window, task_id::return_for_poisoning,
        "经过师父和你们的精心呵护,当初在船上发现的孩子如今已到六岁了。师父为她起名为：清荷。今日是清荷拜师的日子,她正式拜入师门,成为你们中的一员。看着师妹天真烂漫,你们无不喜爱。",
        event_id::foundling_ill);
}

// Both ways of getting the leaf end here, so the return is scheduled and the search task processed
// in one place.
void begin_recovery() {
    game().tm->add_time_event(false, months_of_recovery, event_id::foundling_return);
    game().tam->process_task(task_id::find_ice_heart_leaf);
}

void give_own_leaf(event_entity& window, const ref<item>& leaf) {
    window.this_event.info +=
        "\n此时你表示自己身上有冰心叶并将其拿出,师父接过药草,用元炁将药力融入清荷体内,见她渐渐苏醒,你也是喜出望外。事后师父当着其他弟子的面嘉奖了你。";
    window.this_event.add_tips("失去" + leaf->_name() + "*1");
    window.player->this_bag->lower_entry(leaf);
    // Contribution belongs to the sect, so a player in another team gives the leaf without this
    // reward.
    if (window.player->team == team_type::yaocang) {
        const int contribution = contribution_per_leaf_rank * static_cast<int>(leaf->rank);
        team::player_team()->change_member_gongxian(character::player_id, contribution);
        window.this_event.add_tips(text::format("宗门贡献+{0}", contribution));
    }
    begin_recovery();
}

void fall_ill(event_entity& window) {
    // A leaf already in the bag cures her on the spot, and the search task and the map to the
    // island are then not handed out.
    if (const auto leaf = window.player->this_bag->get_item(item_type::lingbao, lingbao_id::ice_heart_leaf))
        return give_own_leaf(window, leaf);
    window.this_event.info +=
        "\n师父说着将一卷灵力地图交予你手,跟你说在方丈上或许还有冰心叶,你领命后即刻出发前往方丈去寻找冰心叶。";
    game().tam->add_task(task_id::find_ice_heart_leaf);
    map_tool::unlock_map(place_id::fangzhang_island);
}

void snatch_leaf(event_entity& window) {
    // Winning the leaf costs a twentieth of maximum life. It goes straight into the cure and never
    // enters the bag.
    window.player->change_hp(-0.05f * window.player->max_hp);
    begin_recovery();
}

void harvest_leaves(event_entity& window) {
    const auto cave = game().place_entitys.at(place_id::cold_cave);
    // The cave stores the months grown, so 60 leaves 12 to wait, and 72 or more is ripe.
    if (const int months_left = months_to_ripen - to_int(cave->get_data(place_key::ice_leaf_growth)); months_left > 0) {
        window.this_event.info = text::format("经过你的仔细观察发现冰心叶还并未生长成熟(还需等待{0}月)", months_left);
        return;
    }
    window.this_event.info = "你将成熟的冰心叶小心的采摘下来(获得冰心叶*4)";
    // The four leaves of the text come as one of pink rank and three with no rank named.
    give_item(item_type::lingbao, lingbao_id::ice_heart_leaf, 1, item_rank::pink);
    give_item(item_type::lingbao, lingbao_id::ice_heart_leaf, 3);
    // Back to zero, so the next harvest needs the full 72 months again.
    cave->set_data(place_key::ice_leaf_growth, 0);
}

void look_in_on_her(event_entity& window) {
    // A quiet scene, which still has to play at home because it releases the next part of her
    // story.
    play_at_home(window, task_id::return_for_qinghe, "宗门也是如往常一般平静。", event_id::foundling_secret);
}

const script_table foundling = {
    {event_id::foundling_found, find_baby},       {event_id::foundling_initiated, attend_initiation},
    {event_id::foundling_ill, fall_ill},          {event_id::ice_leaf_snatched, snatch_leaf},
    {event_id::ice_leaf_harvest, harvest_leaves}, {event_id::foundling_return, look_in_on_her},
};

}  // namespace
}  // namespace qingya
