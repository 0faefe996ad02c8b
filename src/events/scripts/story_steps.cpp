// Events whose record tells the story and whose script only moves the world one step on.
#include "core/data_keys.hpp"
#include "events/scripts/script_tools.hpp"
#include "world/map_tool.hpp"

namespace qingya {
namespace {

// Moves the world on when a story event is shown: it places people and notices on the map, starts
// or advances tasks, unlocks a place or hands over a stone. The functions act as the window is
// built, not on a click, and touch the window only to add a tip. Steps that merely process a task
// are named in the table as `advance_task` instances.
void meet_map_maker(event_entity&) {
    ac_event::add_map(place_id::shanhai_office, "绘图老者", event_id::map_maker, 0, false);
}

void open_task_board(event_entity&) {
    ac_event::add_map(place_id::shanhai_office, "任务榜", event_id::task_board, 0, false);
}

void start_snake_trail(event_entity& window) {
    // Taking the notice and declining it both put up the board; only taking it also sets the
    // trail's mark.
    open_task_board(window);
    game().set_temp_value(story_key::snake_trail, 1);
}

void accept_mechanical_beast(event_entity&) {
    ac_event::add_map(place_id::yunjie_city, "委托人", event_id::mechanical_beast_client, 10, true);
    game().tam->add_task(task_id::mechanical_beast);
    // Withdraws the offer once its task has been added.
    game().task_list.erase(event_id::mechanical_beast_offer);
}

void learn_of_ferryman(event_entity&) {
    ac_event::add_map(place_id::harbour, "云舟老者", event_id::ferryman, 10, true);
}

void learn_way_to_winery(event_entity&) { map_tool::unlock_map(place_id::winery); }

void set_sail(event_entity&) { game().tam->advance_if_held(task_id::put_to_sea); }

void find_stone_on_trail(event_entity& window) {
    static const std::vector<int> stones = {lingbao_id::spring_pearl, lingbao_id::wood_spirit_stone,
                                            lingbao_id::water_spirit_stone, lingbao_id::fire_spirit_stone,
                                            lingbao_id::ground_spirit_stone};
    // The stone enters the bag right here, not through the event's rewards, and the returned name
    // goes into the tip.
    window.this_event.add_tips("获得" + give_item(item_type::lingbao, rng::pick(stones), 1, item_rank::blue) + "*1");
}

const script_table story_steps = {
    {event_id::hunting_office_visit, advance_task<task_id::visit_shanhai>},
    {event_id::raid_reported, advance_task<task_id::report_sword_demon>},
    {event_id::set_sail, set_sail},
    {event_id::map_maker_met, meet_map_maker},
    {event_id::snake_notice_taken, start_snake_trail},
    {event_id::snake_notice_declined, open_task_board},
    {event_id::mechanical_beast_accepted, accept_mechanical_beast},
    {event_id::talisman_path, learn_of_ferryman},
    {event_id::winery_invitation, learn_way_to_winery},
    {event_id::beast_trail_herb, find_stone_on_trail},
};

}  // namespace
}  // namespace qingya
