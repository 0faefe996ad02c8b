#pragma once

#include "core/screens.hpp"
#include "ui/window.hpp"

// The dialogs that outlast a change of scene. Each closes before it acts, so an answer may ask again.
namespace qingya {

// A text with a button for each answer. It takes the height that they need, and scrolls beyond the most it may have.
class prompt : public ui::window {
protected:
    struct answer {
        std::string caption;
        action run;
        bool is_main = false;
    };

    prompt(std::string title, double width);

    void pose(const std::string& text, ui::align side, const std::vector<answer>& answers, bool side_by_side);

private:
    double body_width_;
};

class ask_plane : public prompt {
public:
    ask_plane() : prompt({}, 1100) {}

    void ask(const question& asked);
};

// The choice dialog.
class event_plane : public prompt {
public:
    event_plane() : prompt({}, 1500) {}

    void dis_event(const std::string& info, const std::vector<std::pair<std::string, action>>& select);
};

class error_plane : public prompt {
public:
    error_plane() : prompt("出了差错", 1500) {}

    void report(const std::string& text);
};

}  // namespace qingya
