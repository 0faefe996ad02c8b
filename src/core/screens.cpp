/*
 * Hands the rules the screens that are attached at the moment, through one shared set of pointers
 * that starts out all null.
 */
#include "core/screens.hpp"

#include <stdexcept>

namespace qingya {
namespace {

// The pointer is looked up at each call, so a screen attached later is found without further
// steps.
template <class View>
View& required(View* view, const char* name) {
    if (!view) throw std::logic_error(std::string("no screen is attached for ") + name);
    return *view;
}

}  // namespace

screen_set& attached_screens() {
    static screen_set attached;
    return attached;
}

message_view& messages() { return required(attached_screens().messages, "messages"); }
dialog_view& dialogs() { return required(attached_screens().dialogs, "dialogs"); }
main_screen_view& main_screen() { return required(attached_screens().main_screen, "the main screen"); }
panel_view& panels() { return required(attached_screens().panels, "the panels"); }
battle_view& battle_screen() { return required(attached_screens().battle, "the battle"); }

}  // namespace qingya
