#pragma once

#include <map>

#include "platform/frame_loop.hpp"
#include "world/save_info.hpp"

namespace qingya {

// Saves the running game during one visit to the game scene. It never writes over an unreadable slot unasked.
class game_saver {
public:
    // Into the game's own slot, with the toast. Throws a `failure` when that could not be done.
    void save_by_hand();
    void save_automatically();
    // The automatic save follows at the end of the first frame in which the game is at rest.
    void mark_due();

private:
    struct slot_header {
        std::string version;
        std::string creat_time;
    };

    // Reads a slot in full the first time that it is to be written, and throws if it is damaged.
    void inspect(int index);
    // The same for the automatic slot, which may hold all there is of another life.
    void take_over_auto_slot();
    void write(int index);
    void write_by_hand();
    void save_if_at_rest();

    std::map<int, slot_header> headers_;
    bool auto_slot_unreadable_ = false;
    frame_loop::ticket due_;
};

}  // namespace qingya
