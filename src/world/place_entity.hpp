#pragma once

#include "core/ac_event.hpp"
#include "core/fwd.hpp"
#include "core/pairs.hpp"
#include "platform/record.hpp"
#include "platform/ref.hpp"
#include "world/hugebeast.hpp"
#include "world/named_numbers.hpp"

#include <string>
#include <vector>

namespace qingya {

// The live state of an unlocked place.
struct place_entity : named_numbers {
    int id = 0;
    std::string name;  // with its area in brackets
    std::vector<ac_event> ac_list;
    std::vector<int> trigger_remove;         // events whose action is one-shot here
    std::vector<doubles> time_remove_event;  // (event, months left)
    std::vector<int> enter_triger;           // events queued by the next journey here
    ref<hugebeast> beast;
    ref<bag> this_bag;  // items left lying here

    QINGYA_FIELDS(place_entity, id, name, ac_list, trigger_remove, time_remove_event, enter_triger, beast, this_bag,
                  datas)

    place_entity();

    std::string _name() const;

    // Uses up the action of event `i` if it is a one-shot action here.
    void run_remove(int i);
    void remove_event_by_id(int id);
    void check_enter_triger();

    // The monthly step: a beast ages, recovers and leaves, or a new one turns up.
    void run_beast();
    void set_beast(int id);
    std::vector<int> get_hugebeast_list() const;
};

}  // namespace qingya
