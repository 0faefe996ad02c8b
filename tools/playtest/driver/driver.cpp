/*
 * Plays the game by sending Qt events to the shell's canvas. A caption is looked up among the
 * nodes that can be reached, the node is turned into a point that a press would hit, and the
 * events go to that point. Actions on controls end in `settle`, so the next lookup sees their
 * results. What cannot be done is thrown as `refused`, while errors from the shell gather in
 * `errors` for the caller to check.
 */
#include "playtest/driver/driver.hpp"

#include <QApplication>
#include <QWidget>
#include <QtEvents>

#include "platform/frame_loop.hpp"
#include "platform/numbers.hpp"
#include "platform/text.hpp"
#include "playtest/driver/sight.hpp"
#include "ui/drawing.hpp"
#include "ui/slider.hpp"
#include "ui/text_input.hpp"

// Fontconfig keeps its configuration until the process ends, through offsets that LeakSanitizer cannot follow.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }

namespace qingya::playtest {
namespace {

std::string caption_list(const std::vector<ui::node*>& nodes) {
    std::string list;
    for (const ui::node* each : nodes) list += "[" + on_one_line(each->caption()) + "] ";
    return list;
}

}  // namespace

driver::offscreen_qt::offscreen_qt() {
    // Qt allows one application per process, so a later driver shares the one that exists.
    if (QApplication::instance()) return;
    // Qt reads these variables as the application starts up, so they must be set before it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    // QApplication keeps references to the count and the arguments for as long as it lives, so
    // they have to be static.
    static int argc = 1;
    static char name[] = "playtest";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own statics may be gone by the time ours are.
    new QApplication(argc, argv);
}

driver::driver() {
    shell_.on_error = [this](const std::string& message) { errors.push_back(message); };
    shell_.canvas().show();
    resize(1560, 720);
}

void driver::settle() {
    // Both frames last zero seconds, so settling does not advance the game's clock. The second one
    // comes after the deferred steps and lets the shell take in what they have changed.
    shell_.run_frame(0);
    frames().settle();
    shell_.run_frame(0);
    // Set at every settle, so a change of `paints` takes effect with the next action.
    shell_.canvas().window().setUpdatesEnabled(paints);
    // The scene lists new items until its events are delivered, and searches that list whenever one goes.
    constexpr int unpainted_settles_per_delivery = 16;
    // While painting is off, the counter rises and events are delivered at settles 16, 32 and so
    // on. While it is on, they are delivered every time and the counter rests.
    if (paints || ++unpainted_settles_ % unpainted_settles_per_delivery == 0) QApplication::processEvents();
}

void driver::wait(float seconds) {
    // The time is rounded to whole fixed steps. Less than half a step runs none, but still
    // settles.
    for (int left = round_to_int(seconds / frame_loop::fixed_step); left > 0; --left)
        shell_.run_frame(frame_loop::fixed_step);
    settle();
}

void driver::resize(int width, int height) {
    shell_.canvas().resize(width, height);
    // Delivers the new size at once, even when `settle` would put events off.
    QApplication::processEvents();
}

void driver::shot(const std::string& file) {
    settle();
    if (!shell_.canvas().window().grab().save(QString::fromStdString(file))) throw refused("cannot write " + file);
}

std::vector<ui::node*> driver::reachable(bool (ui::node::*kind)() const) {
    std::vector<ui::node*> found = shown_nodes(root());
    // The hit tests of `is_reachable` cost the most, so they come last and are spared for nodes of
    // the wrong kind or disabled ones.
    std::erase_if(
        found, [&](ui::node* each) { return !(each->*kind)() || !each->is_enabled() || !is_reachable(root(), *each); });
    return found;
}

std::vector<ui::node*> driver::pressables() { return reachable(&ui::node::is_pressable); }

ui::node& driver::find(const std::string& caption, bool (ui::node::*kind)() const) {
    // Settling comes before the search, so that the candidates are those left by all earlier
    // steps. The refusal lists them, which shows what could have been named instead.
    settle();
    const std::vector<ui::node*> candidates = reachable(kind);
    if (ui::node* found = match_caption(candidates, caption)) return *found;
    throw refused("\"" + caption + "\" is not among " + caption_list(candidates));
}

bool driver::can_press(const std::string& caption) {
    settle();
    return match_caption(pressables(), caption) != nullptr;
}

// This may scroll, so points worked out earlier for other nodes can be out of date afterwards.
ui::point driver::aim_at(ui::node& target) {
    if (const auto position = aim(root(), target)) return *position;
    throw refused("\"" + target.caption() + "\" is covered or off the screen");
}

void driver::send_pointer(int event_type, ui::point position, bool is_down) {
    const QPointF local = ui::to_qt(shell_.canvas().to_surface(position));
    // Qt wants the button that caused the event apart from those held down. A move has no cause
    // even in mid-drag, and a release names the left button while none is held any more.
    QMouseEvent event(static_cast<QEvent::Type>(event_type), local, local,
                      event_type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      is_down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&shell_.canvas().surface(), &event);
}

void driver::press(const std::string& caption) { press(find(caption, &ui::node::is_pressable)); }

void driver::press(ui::node& target) { press_at(aim_at(target)); }

// Whatever lies at that point gets the press; nothing is checked here. Callers with a node in mind
// get the point from `aim_at` first.
void driver::press_at(ui::point position) {
    send_pointer(QEvent::MouseButtonPress, position, true);
    send_pointer(QEvent::MouseButtonRelease, position, false);
    settle();
}

void driver::hover(ui::point position) {
    send_pointer(QEvent::MouseMove, position, false);
    settle();
}

void driver::drag(const std::string& from, const std::string& to) {
    // Both ends are looked up before the press, so the drop target must be on offer before the
    // drag begins.
    drag(find(from, &ui::node::is_draggable), find(to, &ui::node::is_drop_target));
}

void driver::drag(ui::node& from, ui::node& to) {
    // Starting the drag can rebuild the screen and take the target away. The handle is tested for
    // that below, where a plain reference would dangle.
    const ui::handle<> target = to;
    const ui::point start = aim_at(from);
    send_pointer(QEvent::MouseButtonPress, start, true);
    // Sideways first, or a list would scroll instead.
    send_pointer(QEvent::MouseMove, start + ui::point{30, 0}, true);
    // Aimed at only now, since picking up the node may have moved things. If the target is gone,
    // the pointer goes back to where it started and lets go there.
    const ui::point end = target ? aim_at(*target.get()) : start;
    send_pointer(QEvent::MouseMove, end, true);
    send_pointer(QEvent::MouseButtonRelease, end, false);
    settle();
}

void driver::drag(ui::point from, ui::point to) {
    constexpr int steps = 8;
    send_pointer(QEvent::MouseButtonPress, from, true);
    // Even steps, the last of which lands on the end itself: from (0, 0) to (80, 40) the moves are
    // (10, 5) apart.
    for (int step = 1; step <= steps; ++step) send_pointer(QEvent::MouseMove, from + (to - from) * step / steps, true);
    send_pointer(QEvent::MouseButtonRelease, to, false);
    settle();
}

void driver::wheel(ui::point position, int notches) {
    const QPointF local = ui::to_qt(shell_.canvas().to_surface(position));
    // Qt counts 120 units to a notch, so 2 notches send 240. The sign of `notches` gives the
    // direction.
    QWheelEvent event(local, local, {}, {0, notches * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&shell_.canvas().surface(), &event);
    settle();
}

void driver::slide(int value) {
    for (ui::node* each : pressables()) {
        auto* slider = dynamic_cast<ui::slider*>(each);
        // Other pressables and sliders whose range lacks the value are passed over; both ends of
        // the range are allowed.
        if (!slider || value < slider->least() || value > slider->most()) continue;
        // Revealing may scroll, so it has to come before the position of the knob is read.
        slider->reveal();
        return press_at(slider->to_canvas(slider->knob_position(value)));
    }
    throw refused(text::format("no slider reaches {0}", value));
}

void driver::type(const std::string& text) {
    if (!ui::text_input::focused()) throw refused("no field has been pressed");
    // The text arrives in one piece as a commit, without key events, so characters that no key
    // produces can be typed too.
    QInputMethodEvent event;
    event.setCommitString(QString::fromStdString(text));
    QApplication::sendEvent(&shell_.canvas().window(), &event);
    settle();
}

std::vector<std::string> driver::texts() {
    settle();
    std::vector<std::string> found;
    for (const ui::node* each : shown_nodes(root()))
        if (std::string text = each->shown_text(); !text.empty()) found.push_back(std::move(text));
    return found;
}

bool driver::shows(const std::string& text) {
    return std::ranges::any_of(texts(), [&](const std::string& shown) {
        // A toast breaks its lines anywhere.
        return text::contains(shown, text) || text::contains(text::replace_all(shown, "\n", ""), text);
    });
}

std::vector<std::string> driver::cut_off_texts() {
    settle();
    std::vector<std::string> found;
    for (const ui::node* each : shown_nodes(root()))
        if (each->is_text_cut_off()) found.push_back(each->shown_text());
    return found;
}

std::string driver::dump() {
    settle();
    std::string behind, front, disabled;
    for (const ui::node* each : shown_nodes(root())) {
        // Nodes come from back to front, so a covering node puts everything gathered so far behind
        // it. This happens before its own text is added, which therefore counts as in front. "A"
        // and "B" on two lines become "A | B | ".
        if (each->covers_window()) behind += text::replace_all(std::exchange(front, {}), "\n", " | ");
        // Disabled controls behind the cover are dropped altogether.
        if (each->covers_window()) disabled.clear();
        const std::string text = on_one_line(each->shown_text());
        if (each->is_pressable() && !each->is_enabled()) disabled += "[" + on_one_line(each->caption()) + "] ";
        // Enabled pressables are left to the "press" line, and disabled ones to their own.
        if (!each->is_pressable() && !text.empty()) front += text + "\n";
    }
    std::string report;
    const auto add_line = [&report](const char* heading, const std::string& content) {
        if (!content.empty()) report += heading + content + "\n";
    };
    add_line("behind: ", behind);
    report += front;
    add_line("press: ", caption_list(pressables()));
    add_line("disabled: ", disabled);
    add_line("drag: ", caption_list(reachable(&ui::node::is_draggable)));
    add_line("drop: ", caption_list(reachable(&ui::node::is_drop_target)));
    add_line("CUT OFF: ", text::join(cut_off_texts(), " | "));
    return report;
}

}  // namespace qingya::playtest
