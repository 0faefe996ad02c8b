/*
 * Holds the scene and the dialogs above it, and serves as the game's message and dialog interfaces
 * by passing each call to the fitting window. A scene change is only noted by request_scene;
 * run_frame carries it out after the frame loop and the canvas have advanced, so a screen is not
 * torn down inside its own callback. Errors from the log hook end up in the error panel.
 */
#include "screens/common/shell.hpp"

#include <iostream>

#include "core/messages.hpp"
#include "platform/frame_loop.hpp"
#include "screens/common/dead_plane.hpp"
#include "screens/common/notices.hpp"
#include "screens/common/pickers.hpp"
#include "screens/common/prompts.hpp"
#include "screens/main/message_log.hpp"
#include "screens/title/main_menu.hpp"

namespace qingya {

shell::shell()
    : canvas_("青崖岁月"),
      scene_(canvas_.root().add<ui::node>(ui::canvas_area)),
      dead_plane_(canvas_.root().add<dead_plane>([this] { main_menu_->open_save_load_plane(); })),
      event_plane_(canvas_.root().add<event_plane>()),
      ask_plane_(canvas_.root().add<ask_plane>()),
      info_plane_(canvas_.root().add<info_plane>()),
      error_plane_(canvas_.root().add<error_plane>()) {
    canvas_.root().add<link_info_plane>();
    // The interfaces and the log hook are in place before the first scene opens, so it can already
    // speak and report while starting.
    attached_screens().messages = this;
    attached_screens().dialogs = this;
    earlier_hook_ = set_log_hook([this](log_kind kind, const std::string& message) { report(kind, message); });
    open_scene(scene_kind::title);
    canvas_.end_frame();
}

shell::~shell() {
    // The scene goes first, while the hook and interfaces it may use in leaving are still
    // attached.
    close_scene();
    frames().reset();
    set_log_hook(earlier_hook_);
    attached_screens() = {};
}

void shell::run_frame(float seconds) {
    frames().run_frame(seconds);
    canvas_.advance(seconds);
    // The request is taken out before the scene opens, so a failed opening is not repeated each
    // frame.
    if (next_scene_) guarded([this] { open_scene(*std::exchange(next_scene_, std::nullopt)); });
    guarded([this] { canvas_.end_frame(); });
}

void shell::request_scene(scene_kind kind) {
    next_scene_ = kind;
    // A second press before the frame ends must not start a second game.
    scene_.set_enabled(false);
}

void shell::close_scene() {
    // Steps that the old scene left waiting still find its screens.
    frames().settle();
    scene_.clear();
    canvas_.end_frame();
    scene_.set_enabled(true);
}

void shell::open_scene(scene_kind kind) {
    close_scene();
    // Drops a request made by the old scene's last steps. One made while the new scene starts
    // comes later and is kept.
    next_scene_.reset();
    ask_plane_.close();
    link_info_plane::dismiss();
    if (kind == scene_kind::title) {
        main_menu_ = scene_.add<main_menu>(!dead_plane_.is_shown());
    } else if (!guarded([this] { scene_.add<game_manager>().start(); })) {
        // A game that fails to start falls back to the title, whose branch does not recurse again.
        open_scene(scene_kind::title);
    }
}

void shell::report(log_kind kind, const std::string& message) {
    std::cerr << (kind == log_kind::info ? "info: " : "error: ") << message << '\n';
    if (kind == log_kind::info) return;
    if (on_error) on_error(message);
    error_plane_.report(global_tips::error_text(kind, message));
}

void shell::tips(const std::string& wrapped_text, float seconds) { info_plane_.tips(wrapped_text, seconds); }

void shell::add_log_line(const std::string& line) {
    // The log belongs to the game scene; lines that come on the title scene are dropped.
    if (game_manager::exists()) screen<message_log>().add_line(line);
}

void shell::clear_log() {
    if (game_manager::exists()) screen<message_log>().clear_lines();
}

void shell::show_dead_plane(const std::string& text) { dead_plane_.show_death(text); }

void shell::ask(question asked) { ask_plane_.ask(asked); }

void shell::dis_event(const std::string& info, std::vector<std::pair<std::string, action>> select) {
    event_plane_.dis_event(info, select);
}

void shell::select_item(item_choice choice) { screen<select_item_plane>().select_item(choice); }

void shell::select_num(number_choice choice) { screen<select_num_plane>().select_num(choice); }

}  // namespace qingya
