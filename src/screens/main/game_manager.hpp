#pragma once

#include <map>
#include <typeindex>

#include "ui/node.hpp"

namespace qingya {

// The game scene's layers, from back to front. Within one, the window opened last is in front.
enum class layer { backdrop, status, log, panels, battle, story, talk, creation, name_entry, pickers };

// The game scene. It owns one of each kind of screen, made when first asked for. A screen is a node that can be made
// without arguments and names its layer: `static constexpr layer home_layer = layer::panels;`.
class game_manager final : public ui::node {
public:
    game_manager();
    ~game_manager() override;

    static bool exists();
    // Throws while the title scene is shown.
    static game_manager& instance();

    // Starts the game that the title menu chose.
    void start();

    ui::node& layer_node(layer which) { return *children().at(static_cast<int>(which)); }

    template <class Screen>
    Screen* find() {
        const auto found = screens_.find(typeid(Screen));
        return found == screens_.end() ? nullptr : static_cast<Screen*>(found->second.get());
    }

    template <class Screen>
    Screen& get() {
        if (Screen* known = find<Screen>()) return *known;
        Screen& made = layer_node(Screen::home_layer).template add<Screen>();
        screens_[typeid(Screen)] = made;
        return made;
    }

private:
    std::map<std::type_index, ui::handle<>> screens_;
};

// The game scene's screen of that kind.
template <class Screen>
Screen& screen() {
    return game_manager::instance().get<Screen>();
}

// The same, but null unless it is being shown.
template <class Screen>
Screen* shown_screen() {
    Screen* found = game_manager::instance().find<Screen>();
    return found && found->is_shown() ? found : nullptr;
}

}  // namespace qingya
