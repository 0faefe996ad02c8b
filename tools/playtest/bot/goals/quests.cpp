// Following quests that chance alone would seldom finish in time, and handing them in.
#include "activities/hand_in.hpp"
#include "core/character.hpp"
#include "core/ids/event.hpp"
#include "core/ids/place.hpp"
#include "core/ids/task.hpp"
#include "playtest/bot/goals/goal.hpp"
#include "playtest/bot/policies/policy.hpp"
#include "world/data_manager.hpp"
#include "world/place_entity.hpp"
#include "world/task.hpp"
#include "world/task_manager.hpp"

namespace qingya::playtest {
namespace {

// The second event is sought only when the first is nowhere on offer or could not be reached.
void buy_maps(bot& b) {
    if (!seek_event(b, event_id::map_maker)) seek_event(b, event_id::hunting_office_visit);
}

void hunt_here(bot& b) {
    // Ten steps at most. The menu is opened anew for each, since a tapped row can lead elsewhere,
    // and a wound or lack of time ends the hunt early.
    for (int left = 10; left > 0 && !is_hurt(b) && open_actions(b); --left) {
        const auto step = [&b](const char* start) { return b.tap(b.look().find_starting(start)); };
        // The first row that can be tapped wins, so gathering goes before hunting and hunting
        // before the search for the target. With none of the three there is nothing left to do
        // here.
        if (!step("采集") && !step("狩猎") && !step("调查狩猎目标")) return;
    }
}

// The forest can be travelled to only once it is among the known places. Until then the step is to
// get a map.
void hunt_giant_tree(bot& b) {
    if (!game().place_entitys.contains(place_id::lost_forest)) return buy_maps(b);
    if (travel_to(b, place_id::lost_forest)) hunt_here(b);
}

void follow_snake(bot& b) {
    // Once the valley is among the places, this step has done its part and does nothing more.
    if (game().place_entitys.contains(place_id::windy_valley)) return;
    if (travel_to(b, place_id::xuanzhou_city) && open_actions(b)) b.tap(b.look().find_starting("调查巨蛇"));
}

void hunt_toad(bot& b) {
    if (!seek_event(b, event_id::toad_demon)) seek_event(b, event_id::toad_demon_rematch);
}

// Turns an event id into a plain function, so that it fits the table of steps beside the
// handwritten ones.
template <int Event>
void seek(bot& b) {
    seek_event(b, Event);
}

// travel_to returns at once when the bot already stands there, and nothing would be shown. So it
// leaves for the capital first and then comes back.
template <int Place>
void go_to(bot& b) {
    // What waits there is shown on arrival.
    if (game().now_place == Place) travel_to(b, place_id::capital);
    travel_to(b, Place);
}

// One step towards each quest's goal.
const std::map<int, void (*)(bot&)> quest_steps = {
    {task_id::buy_map, buy_maps},
    {task_id::buy_garuda_map, buy_maps},
    {task_id::smith_commission, hunt_giant_tree},
    {task_id::giant_snake, follow_snake},
    {task_id::mechanical_beast, seek<event_id::mechanical_beast_client>},
    {task_id::hear_of_toad_demon, seek<event_id::toad_demon_errand>},
    {task_id::toad_demon, hunt_toad},
    {task_id::sword_tournament, seek<event_id::tournament_eve>},
    {task_id::defeat_sword_demon, go_to<place_id::sword_sect>},
    {task_id::return_for_foundling, go_to<place_id::talisman_sect>},
    {task_id::return_for_poisoning, go_to<place_id::talisman_sect>},
    {task_id::return_for_qinghe, go_to<place_id::talisman_sect>},
    {task_id::perform_in_street, seek<event_id::street_performance>},
    {task_id::keep_performing, seek<event_id::street_performance>},
    {task_id::find_ice_heart_leaf, seek<event_id::ice_leaf_search>},
};

std::vector<int> quests_to_follow() {
    std::vector<int> ids;
    // Walks the table rather than the task list, so quests without a known step are left out. The
    // quest is null when it is not held, hence the test before is_complete.
    for (const auto& [id, step] : quest_steps)
        if (const ref<task> quest = game().tam->find_now_task(id); quest && !quest->is_complete()) ids.push_back(id);
    return ids;
}

// The first in the order of the task list, or null when none can be handed in.
ref<task> finished_quest() { return find_first(game().tam->now_task_list, hand_in::can_hand_in); }

}  // namespace

bool has_quest_to_follow() { return !quests_to_follow().empty(); }

// Needs at least one quest to pick from, so has_quest_to_follow must hold. The lookup cannot miss,
// as the ids come from the same table.
void follow_quest(bot& b) { quest_steps.at(b.luck.pick(quests_to_follow()))(b); }

// True says that a step was taken, not that it succeeded. The steps report nothing back.
bool work_on_quest(bot& b, int quest) {
    if (!contains(quests_to_follow(), quest)) return false;
    quest_steps.at(quest)(b);
    return true;
}

bool has_quest_to_hand_in(bot&) { return game().can_ac && finished_quest(); }

void hand_in_quest(bot& b) {
    // Call only after has_quest_to_hand_in, since the quest is used below without a test for null.
    const ref<task> quest = finished_quest();
    if (!b.press("任务")) return;
    // The category is tapped only when the quest is not already in view.
    if (!b.look().find(quest->get_name())) b.tap(b.look().find_first(quest->get_category()));
    if (b.press(quest->get_name())) b.press("交付");
}

}  // namespace qingya::playtest
