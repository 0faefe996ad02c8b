#pragma once

#include <map>
#include <string>

#include "core/fwd.hpp"
#include "events/talk_data.hpp"
#include "platform/frame_loop.hpp"
#include "platform/ref.hpp"

namespace qingya {

// The dialogue panel: one line at a time, typed out character by character. While `is_open`, a view draws
// `talker_name_text`, `talk_text` and the portrait of `left_image`, and passes presses to `click`.
struct talk_system {
    talk_data talk_list;
    std::map<int, ref<character>> cd;
    int index = 0;
    std::string talk_text;
    std::string talker_name_text;
    bool is_display = false;
    // Whose portrait is shown; null for the neutral one.
    ref<character> left_image;
    bool is_open = false;

    static talk_system& instance();

    void start_talk(int id);
    // Completes the line being typed, or moves on from a complete one.
    void click();
    void next_talk();
    std::string get_character();
    void display_text(const std::string& s);
    // Hides the panel without the dialogue's ending, for a scene that goes away.
    void discard();

private:
    void type_from(const std::string& s, std::size_t at);
    void end_talk();

    frame_loop::ticket typing;
};

}  // namespace qingya
