#pragma once

#include <initializer_list>
#include <utility>

namespace qingya {

struct event_entity;

using event_script = void (*)(event_entity& window);

enum class script_stage {
    show,       // before the text and the buttons are built
    up_button,  // once the buttons exist, to add listeners that run ahead of everything else on a press
};

// Defining one of these at namespace scope is all it takes to put its scripts into the game.
// An event has at most one script a stage; a second one stops the program as it starts.
template <script_stage Stage>
struct basic_script_table {
    basic_script_table(std::initializer_list<std::pair<int, event_script>> scripts);

    // Null for an event without a script.
    static event_script find(int event_id);
};

using script_table = basic_script_table<script_stage::show>;
using up_button_table = basic_script_table<script_stage::up_button>;

}  // namespace qingya
