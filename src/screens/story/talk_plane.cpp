/*
 * Draws the dialogue that talk_system is running. The constructor lays out the picture, name, line
 * and hint, and update copies the current state into them. Progress is kept in talk_system alone,
 * and a press is simply passed on to it.
 */
#include "screens/story/talk_plane.hpp"

#include "events/talk_system.hpp"
#include "platform/text.hpp"
#include "screens/common/head_image_system.hpp"

namespace qingya {

talk_plane::talk_plane() {
    named("继续").on_press([] { talk_system::instance().click(); });
    auto& frame = add<ui::panel>({220, 620, 1900, 420});
    // The panel lies over the screen-wide button, so presses on it have to fall through.
    frame.let_pointer_through();
    ui::rect inside = frame.bounds().inset(56, 36);
    left_image_ = &frame.add<head_image_system>(inside.cut_left(290, 48).centered(290, 290));
    talker_name_text_ = &frame.add<ui::label>(inside.cut_top(72, 14), "", 46, ui::theme::gold).one_line();
    hint_ = &frame.add<ui::label>(inside.cut_bottom(40, 0), "点击继续", ui::theme::small).muted().right();
    talk_text_ = &frame.add<ui::label>(inside, "", 38).top().spacing(1.45);
}

void talk_plane::update() {
    const talk_system& talk = talk_system::instance();
    show(talk.is_open);
    // Leaves before the line is looked up, as at() throws when the index has no entry.
    if (!talk.is_open) return;
    left_image_->set_head_image(talk.left_image);
    talker_name_text_->set(talk.talker_name_text);
    // The whole line is laid out from the start, so that no character moves while it is typed.
    talk_text_->set(talk.talk_list.data.at(talk.index).s2).show_first(text::length(ui::plain_text(talk.talk_text)));
    hint_->show(!talk.is_display);
}

}  // namespace qingya
