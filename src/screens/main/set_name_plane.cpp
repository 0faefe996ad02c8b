/*
 * Asks for the player's family and given name, hands both to world_options and moves on to the
 * world settings. The window cannot be closed by hand, so both of its buttons lead through finish.
 */
#include "screens/main/set_name_plane.hpp"

#include "activities/world_options.hpp"
#include "screens/main/world_setting_plane.hpp"
#include "ui/text_input.hpp"

namespace qingya {
namespace {

// Both ends are included; a Latin letter such as A, 0x41, is refused.
bool is_ideograph(char32_t code) { return code >= 0x4e00 && code <= 0x9fa5; }

}  // namespace

set_name_plane::set_name_plane() : window("尊姓大名", 1100, 560) {
    closable(false);
    ui::rect page = area().inset(60, 0);
    add<ui::label>(page.cut_top(90), "只可填写汉字,都留空即随机取一个男子名").muted().centered();
    ui::rect fields = page.cut_top(110);
    auto& fname_input = add<ui::text_input>(fields.cut_left(340, 32), "姓", 4).accept(is_ideograph);
    auto& lname_input = add<ui::text_input>(fields, "名", 6).accept(is_ideograph);

    auto& answers = add<ui::stack>(page.cut_bottom(96), ui::row(48));
    // Two empty names give the same result as confirming with both fields blank.
    answers.add<ui::button>("随机取名", [this] { finish("", ""); });
    answers.add<ui::button>("确定").primary().on_press(
        [this, &fname_input, &lname_input] { finish(fname_input.text(), lname_input.text()); });
}

// The name is stored before the next step opens.
void set_name_plane::finish(const std::string& family_name, const std::string& given_name) {
    world_options::name_player(family_name, given_name);
    close();
    screen<world_setting_plane>().open();
}

}  // namespace qingya
