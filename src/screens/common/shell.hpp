#pragma once

#include <optional>

#include "core/screens.hpp"
#include "platform/log.hpp"
#include "screens/title/main_menu.hpp"
#include "ui/canvas.hpp"

namespace qingya {

class ask_plane;
class dead_plane;
class error_plane;
class event_plane;
class info_plane;

// The whole game in its window: the title scene or the game scene and, above it, what outlasts both. It starts on the
// title scene. Whoever owns it steps it: a timer in the game, a driver in tests.
class shell final : private message_view, private dialog_view {
public:
    shell();
    ~shell() override;

    void run_frame(float seconds);
    ui::canvas& canvas() { return canvas_; }

    // Is told of everything that reaches the error panel.
    std::function<void(const std::string& message)> on_error;

private:
    enum class scene_kind { title, game };

    void tips(const std::string& wrapped_text, float seconds) override;
    void add_log_line(const std::string& line) override;
    void clear_log() override;
    void show_dead_plane(const std::string& text) override;
    void load_title_scene() override { request_scene(scene_kind::title); }
    void load_game_scene() override { request_scene(scene_kind::game); }

    void ask(question asked) override;
    void dis_event(const std::string& info, std::vector<std::pair<std::string, action>> select) override;
    void select_item(item_choice choice) override;
    void select_num(number_choice choice) override;

    void report(log_kind kind, const std::string& message);
    void request_scene(scene_kind kind);
    void close_scene();
    void open_scene(scene_kind kind);

    ui::canvas canvas_;
    // From back to front.
    ui::node& scene_;
    dead_plane& dead_plane_;
    event_plane& event_plane_;
    ask_plane& ask_plane_;
    info_plane& info_plane_;
    error_plane& error_plane_;

    ui::handle<main_menu> main_menu_;
    std::optional<scene_kind> next_scene_;
    log_hook earlier_hook_;
};

}  // namespace qingya
