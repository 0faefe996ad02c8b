#pragma once

#include "platform/frame_loop.hpp"
#include "ui/label.hpp"
#include "ui/panel.hpp"

// The two notices that float over everything and never catch the pointer.
namespace qingya {

// The toast. It goes after its time in fixed steps, or at any press.
class info_plane : public ui::notice {
public:
    info_plane();

    void tips(const std::string& text, float seconds);

private:
    void dismiss();

    ui::label& info_text_;
    int steps_left_ = 0;
    frame_loop::ticket clock_;
};

// The key-word popup, shared by all labels.
class link_info_plane : public ui::notice {
public:
    link_info_plane();

    static void link_string(const std::string& explanation, ui::point pointer);
    static void dismiss();

private:
    ui::label& link_info_;
};

}  // namespace qingya
