/*
 * Declares the root of the title scene, which keeps a pointer to its save window to open it on
 * demand.
 */
#pragma once

#include "ui/node.hpp"

namespace qingya {

class save_load_plane;

// The title scene.
class main_menu : public ui::node {
public:
    explicit main_menu(bool plays_intro);

    void open_save_load_plane();

private:
    void add_title();
    void add_buttons();
    void add_announcement();

    save_load_plane* save_load_plane_;
};

}  // namespace qingya
