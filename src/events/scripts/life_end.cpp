// The last window of a life.
#include "events/scripts/life_end.hpp"

#include "activities/game_session.hpp"
#include "events/scripts/script_tools.hpp"

namespace qingya {

void first_button_ends_life(event_entity& window, const std::string& cause) {
    window.add_button_click(0, [cause] { game_session::end_rebirth(cause); });
}

void leave_only_death(event_entity& window, const std::string& cause) {
    window.claer_select();
    window.add_select("结束转生");
    first_button_ends_life(window, cause);
}

namespace {

void die_of_old_age(event_entity& window) {
    if (window.player->this_race == race::man) {
        window.this_event.info = "身为人类你渺小的修为不足以支撑你的寿命,很快黑白无常带走了你。";
    } else if (window.player->is_sprite()) {
        window.this_event.info =
            "妖物修行本就是逆天之举,更何况普通妖物只有寥寥数十载的寿命,很快你的寿命就归于地府,了无痕迹了。";
    }
    first_button_ends_life(window, "寿数已尽");
}

void die_as_foretold(event_entity& window) {
    // The text is not saved: a game loaded with a death still queued shows the record's own.
    if (!event_entity::dead_event_info.empty()) window.this_event.info = event_entity::dead_event_info;
    first_button_ends_life(window, event_entity::dead_info);
}

const script_table life_end = {
    {event_id::old_age, die_of_old_age},
    {event_id::death, die_as_foretold},
};

}  // namespace
}  // namespace qingya
