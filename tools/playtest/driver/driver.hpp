#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "screens/common/shell.hpp"

namespace qingya::playtest {

// Something that a player could not have done.
struct refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A player for the real game, which it runs offscreen on a hand-stepped clock and works with real pointer events.
// Captions are given without tags. A whole caption, or its first line, matches before a part of one does, and
// "CAPTION #2" means the second match.
class driver {
public:
    driver();

    // What a player could press now, scrolling if need be: shown, enabled and not covered. From back to front.
    std::vector<ui::node*> pressables();
    bool can_press(const std::string& caption);
    ui::node& find_pressable(const std::string& caption) { return find(caption, &ui::node::is_pressable); }
    // Scrolls the target into view and returns a point at which a press would reach it.
    ui::point aim_at(ui::node& target);
    void press(const std::string& caption);
    void press(ui::node& target);
    void press_at(ui::point position);
    // Drags from a draggable node to a drop target.
    void drag(const std::string& from, const std::string& to);
    void drag(ui::node& from, ui::node& to);
    void drag(ui::point from, ui::point to);
    void hover(ui::point position);
    void wheel(ui::point position, int notches);
    // Moves the knob of the slider in front.
    void slide(int value);
    // Into the field that was pressed last, as an input method would.
    void type(const std::string& text);
    void wait(float seconds);

    // Whether any text on screen contains `text`, be it behind a window or scrolled away.
    bool shows(const std::string& text);
    std::vector<std::string> texts();
    // Texts that do not fit their boxes even when shrunk.
    std::vector<std::string> cut_off_texts();
    std::string dump();
    void shot(const std::string& file);
    void resize(int width, int height);

    // Lets deferred steps run, as happens after every action above.
    void settle();
    shell& game_shell() { return shell_; }
    ui::node& root() { return shell_.canvas().root(); }

    // Everything that has reached the error panel.
    std::vector<std::string> errors;
    // Whether each action is followed by a repaint; long runs are much faster without.
    bool paints = true;

private:
    // Sets Qt up before the shell needs it.
    struct offscreen_qt {
        offscreen_qt();
    };

    std::vector<ui::node*> reachable(bool (ui::node::*kind)() const);
    ui::node& find(const std::string& caption, bool (ui::node::*kind)() const);
    void send_pointer(int event_type, ui::point position, bool is_down);

    offscreen_qt qt_;
    shell shell_;
    unsigned unpainted_settles_ = 0;
};

}  // namespace qingya::playtest
