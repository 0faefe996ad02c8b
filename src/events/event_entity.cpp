// The life of a story window: opening, showing, the press and closing.
#include "events/event_entity.hpp"

#include "combat/fight_data.hpp"
#include "combat/fight_plane.hpp"
#include "combat/fight_tool.hpp"
#include "core/base_tool.hpp"
#include "core/ids/event.hpp"
#include "core/rich_text.hpp"
#include "core/screens.hpp"
#include "core/settings.hpp"
#include "platform/frame_loop.hpp"
#include "platform/log.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/event_manager.hpp"
#include "world/place_entity.hpp"

namespace qingya {
namespace {

// Separates a label from the number that makes it unique; captions are cut off at this point.
constexpr std::string_view hidden_suffix = "#sds#";
constexpr int remembered_texts = 20;

// The window in force. Deferred steps compare themselves with it, so a window that was replaced or
// discarded does nothing when its turn comes.
ref<event_entity> open_window;

std::string credit_line(const std::string& author) {
    return "\n作者：" + (author.empty() ? "<color=#CF3030>Vestrel</color>" : author);
}

bool offers_fight(const game_event& event) {
    return any_of(event.select, [](const auto& entry) { return entry.second == choice::fight; });
}

// Actions may hold the window they are bound to, which would keep it alive for ever.
void forget_open_window() {
    if (!open_window) return;
    open_window->button_clicks.clear();
    open_window->select_buttons.clear();
    open_window = nullptr;
}

}  // namespace

void event_entity::open(int id) {
    const auto window = make_ref<event_entity>();
    window->data = &game();
    window->player = game().player;
    window->em = game().em;
    // A missing record throws here, before is_eventing or open_window has changed.
    window->set_event(id);
    is_eventing = true;
    open_window = window;
    frames().on_first_frame([window] {
        if (window == open_window) window->show();
    });
    main_screen().update_event_window();
}

ref<event_entity> event_entity::current() { return open_window; }

// Unlike close, this records no history and brings on no next event.
void event_entity::discard() {
    forget_open_window();
    is_eventing = false;
}

// A negative id has no record: its text and author come from the event manager's temporary values.
void event_entity::set_event(int id) {
    if (id >= 0) {
        this_event = game_event::get_event_by_id(id);
        return;
    }
    this_event = {};
    this_event.id = id;
    this_event.info = em->get_temp_info();
    this_event.author = em->get_temp_author();
}

// The window is modal, so a step that fails is reported and passed over: there must always be a button to press.
void event_entity::show() {
    // The script goes first because it may change the text, the rewards and the choices that the
    // later steps read.
    guarded([this] { event_process(); });
    guarded([this] { compose_text(); });
    guarded([this] {
        if (offers_fight(this_event)) fight_tool::creat_enemy(this_event.id);
    });
    create_buttons();
    // Added after compose_text, so the credit does not pass through the special text processing.
    if (settings().event_author_toggle) info += credit_line(this_event.author);
    is_shown = true;
    main_screen().update_event_window();
}

void event_entity::compose_text() {
    info = this_event.info;
    // The log's text is shown as it stands, and it removes nothing from the place.
    if (this_event.id == event_id::event_log) return;

    if (const std::string rewards = this_event.get_reward_string(); !rewards.empty()) this_event.add_tips(rewards);
    // Tips shorter than two characters count as none.
    if (text::length(this_event.tips) >= 2) info += "(" + this_event.tips + ")";
    info = process_special_text(ui_tool::replace_text_first(info));
    data->now_stay_place()->run_remove(this_event.id);
}

// Buttons must exist before the scripts run and listeners are attached, since add_listener ignores
// an index without a button. Script actions are attached ahead of ordinary_button, so they run
// while the window is still open for choices.
void event_entity::create_buttons() {
    select_buttons.clear();
    for (const auto& [label, value] : this_event.select) {
        select_buttons.push_back({.caption = label.substr(0, label.find(hidden_suffix))});
    }
    guarded([this] { creat_none_button(); });
    guarded([this] { up_button_event_process(); });
    for (const auto& [index, bound] : button_clicks) add_listener(index, bound);

    int index = 0;
    for (const auto& entry : this_event.select) {
        add_listener(index++, [this, value = entry.second] { ordinary_button(value); });
    }
    // Without this an event that has no choices could not be left.
    if (select_buttons.empty()) {
        select_buttons.push_back({.caption = "确定"});
        add_listener(0, [this] { ordinary_button(choice::close); });
    }
}

void event_entity::press(int index) {
    if (index < 0 || index >= count_of(select_buttons)) return;
    // A listener may discard or replace the window, which could otherwise destroy it in the middle
    // of the press.
    const auto kept_alive = self();
    // A copy, because discarding the window clears select_buttons while its listeners are being
    // run. Each listener is guarded, so a failing script action still lets ordinary_button close
    // the window.
    const event_button button = select_buttons[index];
    if (!button.visible || !button.interactable) return;
    for (const action& listener : button.listeners) guarded(listener);
}

void event_entity::ordinary_button(int a) {
    if (is_closing) return;
    // Only the first choice counts; a second would repeat its outcome and its rewards.
    is_closing = true;
    for (event_button& button : select_buttons) button.interactable = false;
    // Scheduled before the choice is carried out, so the window closes even if that throws. The
    // captured reference keeps it alive until then.
    frames().at_end_of_frame([window = self()] {
        if (window == open_window) window->close();
    });
    carry_out(a);
    base_tool::process_rewards(player, this_event.reward);
}

void event_entity::carry_out(int value) {
    switch (value) {
        case choice::fight:
            // With nobody left to fight, the choice only closes the window.
            if (data->f_data->el.empty()) break;
            battle().start_fight(this_event.id);
            is_fight = true;
            break;
        case choice::map_shop: panels().start_store(shop::map); break;
        case choice::faction_shop: panels().start_store(shop::organization); break;
        case choice::sect_shop: panels().start_store(shop::team); break;
        default:
            // Any other value from 0 up is the id of a follow-up event; other negative values just
            // let the window close.
            if (value >= 0) em->insert_event(value);
    }
}

void event_entity::close() {
    // Drops the shared reference first; the caller's captured one keeps this object valid for the
    // rest.
    forget_open_window();
    if (!is_destory) return;

    is_eventing = false;
    add_unique(data->event_history, this_event.id);
    // The log's own text would double at each viewing.
    if (this_event.id != event_id::event_log) {
        data->old_event_string_list.push_back(info);
        ui_tool::limit_near_list_count(data->old_event_string_list, remembered_texts);
    }
    // A choice that started a battle does not bring on the next event here.
    if (!is_fight) em->creat_event();

    main_screen().update_event_window();
    main_screen().update_ac_plane();
    main_screen().update_ez_place_button();
    panels().update_jiaohu();
}

// Labels are keys and must differ. A second "离开" added at index 2 is stored as "离开#sds#2" and
// still shown as "离开". The returned index is the one that add_button_click expects.
int event_entity::add_select(const std::string& name, int value) {
    const int index = count_of(this_event.select);
    const std::string label =
        this_event.select.contains(name) ? text::format("{0}{1}{2}", name, hidden_suffix, index) : name;
    this_event.select.emplace(label, value);
    return index;
}

void event_entity::add_new_select_click(const std::string& name, action a, int eid) {
    add_button_click(add_select(name, eid), std::move(a));
}

// Several actions on one index are chained, oldest first, into a single listener. If an older one
// throws, the newer ones are skipped.
void event_entity::add_button_click(int index, action a) {
    action& bound = button_clicks[index];
    if (!bound) {
        bound = std::move(a);
        return;
    }
    bound = [older = std::move(bound), newer = std::move(a)] {
        older();
        newer();
    };
}

void event_entity::add_listener(int index, action a) {
    if (index >= 0 && index < count_of(select_buttons)) select_buttons[index].listeners.push_back(std::move(a));
}

void event_entity::claer_select() { this_event.select.clear(); }

}  // namespace qingya
