/*
 * Keeps one map from event id to script for each stage. Constructing a table adds its pairs to its
 * stage's map, and find reads that same map, so tables need no list that names them.
 */
#include "events/script_table.hpp"

#include <map>
#include <stdexcept>
#include <string>

namespace qingya {
namespace {

// Made on first use, because the tables of other files are constructed in no particular order.
template <script_stage>
std::map<int, event_script>& scripts_by_event() {
    static std::map<int, event_script> scripts;
    return scripts;
}

}  // namespace

template <script_stage Stage>
basic_script_table<Stage>::basic_script_table(std::initializer_list<std::pair<int, event_script>> scripts) {
    for (const auto& [id, script] : scripts) {
        // emplace keeps the script already there and reports false for a taken id, so a duplicate
        // surfaces here instead of silently replacing the first.
        if (!scripts_by_event<Stage>().emplace(id, script).second) {
            throw std::logic_error("two scripts for event " + std::to_string(id));
        }
    }
}

template <script_stage Stage>
event_script basic_script_table<Stage>::find(int event_id) {
    const auto& scripts = scripts_by_event<Stage>();
    const auto found = scripts.find(event_id);
    return found == scripts.end() ? nullptr : found->second;
}

// The member templates are defined in this source file, so a new stage needs its own line here or
// its tables will not link.
template struct basic_script_table<script_stage::show>;
template struct basic_script_table<script_stage::up_button>;

}  // namespace qingya
