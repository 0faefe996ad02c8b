#pragma once

#include "events/event_entity.hpp"
#include "support/game_test.hpp"

namespace qingya {

// A game in which no story window opens, so that whatever the rules queue stays in the queue to be looked at.
class queue_test : public game_test {
protected:
    void SetUp() override {
        game_test::SetUp();
        event_entity::is_eventing = true;
    }

    static const std::vector<int>& queued() { return game().em->event_list; }
    static const std::vector<std::string>& queued_texts() { return game().em->temp_event_info; }
};

}  // namespace qingya
