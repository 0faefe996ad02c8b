#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ref.hpp"
#include "world/game_event.hpp"

namespace qingya {

struct character;
struct data_manager;
struct event_manager;

// What a choice does when its value is not the id of the next event.
namespace choice {
inline constexpr int close = -1;
inline constexpr int fight = -2;
inline constexpr int map_shop = -10;
inline constexpr int faction_shop = -11;
inline constexpr int sect_shop = -12;
}  // namespace choice

struct event_button {
    std::string caption;
    bool visible = true;
    bool interactable = true;
    std::vector<std::function<void()>> listeners{};
};

// The one story window. It runs its event's script on its first frame, waits for a press and closes at the end of
// that frame. A view draws `info`, `select_buttons` and `inert_buttons`, and passes presses to `press`.
struct event_entity : self_ref<event_entity> {
    using action = std::function<void()>;

    static inline bool is_eventing = false;
    // False while a life ends: the window that goes down with the scene opens no successor and leaves no history.
    static inline bool is_destory = true;
    static inline std::string dead_event_info;
    static inline std::string dead_info;

    game_event this_event;
    // The text as shown, credit included, but before key words are linked.
    std::string info;
    std::vector<event_button> select_buttons;
    // Captions that stand below the choices and cannot be pressed.
    std::vector<std::string> inert_buttons;
    data_manager* data = nullptr;
    ref<character> player;
    ref<event_manager> em;
    bool is_fight = false;
    bool is_shown = false;
    std::map<int, action> button_clicks;

    // Makes the window for an id that the queue has taken from its head (negative: the next free text).
    static void open(int id);
    // The open window, or null.
    static ref<event_entity> current();
    // Drops the open window without its closing steps, for a scene that goes away.
    static void discard();

    static void add_dead_event(const std::string& info, const std::string& si);
    static void chulao();
    static std::string process_special_text(std::string s);

    void set_event(int id);
    // Does nothing for a button that is missing, hidden or disabled.
    void press(int index);
    void ordinary_button(int a);

    // A label that is already a choice gets a hidden suffix, so every call makes a button. Returns its index.
    int add_select(const std::string& name, int value = choice::close);
    void add_new_select_click(const std::string& name, action a, int eid = choice::close);
    void add_button_click(int index, action a);
    // For up-button scripts, once the buttons exist. An index without a button is ignored.
    void add_listener(int index, action a);
    void claer_select();

    void ordinary_random_event_reward();
    void zuolao(int month, bool is_dead);

    void event_process();
    void up_button_event_process();
    void creat_none_button();
    // Lets a script end the run without the tail of its event's type.
    void skip_tail() { runs_tail = false; }

private:
    void show();
    void compose_text();
    void create_buttons();
    void carry_out(int value);
    void close();

    bool runs_tail = true;
    bool is_closing = false;
};

}  // namespace qingya
