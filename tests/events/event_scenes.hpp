#pragma once

#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace qingya {

// Turns a game just started by `start_game` into one in which a certain event can occur.
using event_scene = void (*)();

// Defining one of these at namespace scope hands its scenes to the test that opens every event.
// An event that can occur in a fresh game needs none.
struct scene_table {
    scene_table(std::initializer_list<std::pair<int, event_scene>> scenes) {
        for (const auto& [id, prepare] : scenes) {
            if (!by_event().emplace(id, prepare).second) {
                throw std::logic_error("two scenes for event " + std::to_string(id));
            }
        }
    }

    static void prepare(int event_id) {
        if (const auto found = by_event().find(event_id); found != by_event().end()) found->second();
    }

private:
    static std::map<int, event_scene>& by_event() {
        static std::map<int, event_scene> scenes;
        return scenes;
    }
};

}  // namespace qingya
