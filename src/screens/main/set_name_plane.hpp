#pragma once

#include "screens/main/game_manager.hpp"
#include "ui/window.hpp"

namespace qingya {

// Name entry, the first step of a new game.
class set_name_plane : public ui::window {
public:
    static constexpr layer home_layer = layer::name_entry;

    set_name_plane();

private:
    void finish(const std::string& family_name, const std::string& given_name);
};

}  // namespace qingya
