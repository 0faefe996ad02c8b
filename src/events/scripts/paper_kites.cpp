// Reading and sending the paper kites by which friends keep in touch.
#include <utility>

#include "events/scripts/script_tools.hpp"
#include "world/map_info.hpp"

namespace qingya {
namespace {

void read_letters() {
    // Takes the letters and leaves the list empty in one step, so a letter is read once and a
    // second look finds nothing.
    const auto letters = std::exchange(game().zhiyuan_liuyan, {});
    if (letters.empty()) return tell_next("你看了下并没有人给你发送纸鸢留言");
    std::string all = "你整理了下纸鸢的留言,发现收到了如下留言\n";
    for (const auto& [heading, message] : letters) all += heading + "\n" + message + "\n";
    tell_next(all);
}

void open_kite_box(event_entity& window) {
    // The farewell of a last correspondent arrives after that friendship has ended.
    if (game().zhiyuan.empty() && game().zhiyuan_liuyan.empty()) return refuse(window, "你还没有与任何人互通纸鸢。");
    window.this_event.info = "你想用纸鸢查看:";
    window.add_new_select_click("查看留言", read_letters);
    window.add_select("发送纸鸢", event_id::send_paper_kite);
}

void ask_whereabouts(const character& other) {
    // If the payment fails, no reply is shown from here.
    if (!pay_copper(1)) return;
    tell_next("你向" + other.name + "发了一封纸鸢有了回信," + other.gender_name() + "正在" +
              map_info::get(other.place).color_name() + "有一些事情要做");
}

void send_kite(event_entity& window) {
    for (const int id : game().zhiyuan) {
        // The list holds ids, and one whose character cannot be found gets no button. The lambda
        // keeps its own copy of the reference, since other ends with each pass.
        if (const auto other = character_tool::find_character_by_id(id)) {
            window.add_new_select_click(other->name, [other] { ask_whereabouts(*other); });
        }
    }
    // Added even when no correspondent was found, so the window has a way back to the box.
    window.add_select("再想想", event_id::paper_kites);
}

const script_table paper_kites = {
    {event_id::paper_kites, open_kite_box},
    {event_id::send_paper_kite, send_kite},
};

}  // namespace
}  // namespace qingya
