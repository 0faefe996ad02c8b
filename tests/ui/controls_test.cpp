/*
 * Exercises the interface controls through a simulated user, from real pointer, touch and key
 * input down to the resulting state. Buttons made by add_counted append their caption to
 * `presses`, so a test can tell which handlers ran, in what order and how often. Positions are in
 * canvas units; on_surface converts them where Qt events are sent directly.
 */
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QtEvents>

#include "screens/screen_test.hpp"
#include "ui/ui.hpp"

namespace qingya {
namespace {

using testing::ElementsAre;

class controls : public screen_test {
protected:
    ui::button& add_counted(ui::node& parent, const std::string& caption) {
        return parent.add<ui::button>(caption, [this, caption] { presses.push_back(caption); });
    }
    // Touch events need whole surface pixels, so the mapped point is rounded.
    QPoint on_surface(ui::point position) {
        const ui::point mapped = user.game_shell().canvas().to_surface(position);
        return QPointF(mapped.x, mapped.y).toPoint();
    }

    ui::node& page = user.root().add<ui::shade>();
    std::vector<std::string> presses;
};

TEST_F(controls, covered_and_disabled_buttons_cannot_be_pressed) {
    auto& group = page.add<ui::stack>({100, 100, 400, 0});
    // The position is kept so that press_at can aim at the spot even while the button is disabled
    // or covered.
    const ui::point place = add_counted(group, "甲").canvas_bounds().center();
    group.enable(false);
    user.press_at(place);
    EXPECT_FALSE(user.can_press("甲"));

    group.enable();
    page.add<ui::window>("窗", 600, 400).open();
    user.press_at(place);
    EXPECT_THROW(user.press("甲"), playtest::refused);
    EXPECT_THAT(presses, ElementsAre());

    user.resize(900, 900);
    play("press 关闭\npress 甲");
    // One entry proves that the three earlier attempts left nothing behind to fire later.
    EXPECT_THAT(presses, ElementsAre("甲"));
}

TEST_F(controls, a_drag_that_starts_on_a_button_scrolls_and_does_not_press) {
    auto& list = page.add<ui::scroll_view>({100, 100, 400, 400});
    for (int row = 0; row < 30; ++row) add_counted(list, "行" + std::to_string(row));
    user.drag(ui::point{200, 450}, ui::point{200, 150});
    // Dragging from 450 up to 150 moves the content by 300.
    EXPECT_NEAR(list.offset(), 300, 1);
    user.wheel({200, 200}, 50);
    // A wheel turn far beyond the start stops at 0 exactly.
    EXPECT_EQ(list.offset(), 0);

    // The last row lies below the visible part and must be scrolled to. "#2" picks the second
    // caption that holds 行, which is 行1 because the rows count from 0.
    play("press 行29\npress 行 #2");
    EXPECT_THAT(presses, ElementsAre("行29", "行1"));
}

TEST_F(controls, a_handler_may_remove_its_own_button_and_fail) {
    auto& list = page.add<ui::stack>({100, 100, 400, 0});
    const ui::handle<ui::button> button = list.add<ui::button>("甲");
    button->animate(
        1, [](double) {}, [] { ADD_FAILURE() << "a removed node's animation ran on"; });
    // The message lives in the handler's own captures and is read after clear() has removed the
    // button. It arrives whole only if the handler outlives its button during the call; 100
    // characters are too long to sit inside the string object.
    button->on_press([&list, message = std::string(100, 'x')] {
        list.clear();
        throw std::runtime_error(message);
    });
    user.press("甲");
    // Waits past the animation's length of 1, so a surviving animation would reach its end
    // callback and fail the test.
    user.wait(2);
    EXPECT_FALSE(button);
    EXPECT_THAT(std::exchange(user.errors, {}), ElementsAre(std::string(100, 'x')));
}

TEST_F(controls, a_tile_drops_only_where_its_kind_is_taken) {
    auto& list = page.add<ui::scroll_view>({100, 100, 400, 200});
    std::vector<bool> endings;
    for (int id = 0; id < 9; ++id)
        add_counted(list, "牌" + std::to_string(id)).draggable(id, {}, [&](bool dropped) {
            endings.push_back(dropped);
        });
    std::vector<int> taken;
    page.add<ui::card>({700, 100, 200, 200}).named("数").on_drop<int>([&](int id) {
        taken.push_back(id);
        // Removes the dragged tile's own button in the middle of the drop; its ending must still
        // be reported as true.
        list.clear();
    });
    // The tiles carry an int, so a card that takes strings must refuse them and the drag ends with
    // false.
    page.add<ui::card>({1000, 100, 200, 200}).named("文").on_drop<std::string>([](const std::string&) { FAIL(); });

    play("drag 牌1 -> 文\ndrag 牌8 -> 数");
    EXPECT_THAT(taken, ElementsAre(8));
    EXPECT_THAT(endings, ElementsAre(false, true));
    EXPECT_THAT(presses, ElementsAre());
}

TEST_F(controls, zoom_stays_within_its_bounds_by_wheel_and_pinch) {
    auto& map = page.add<ui::pan_view>({0, 0, 1200, 900}, 4000, 3000, 0.4, 1.3);
    QWidget* const surface = &user.game_shell().canvas().surface();
    // Qt deletes its devices only with the application, which outlives every test; held here, it is never a leak.
    static QPointingDevice* const screen = QTest::createTouchDevice();
    const auto pinch = [&](double from, double to) {
        const QPoint fixed = on_surface({300, 300});
        QTest::touchEvent(surface, screen).press(0, fixed).press(1, on_surface({300 + from, 300}));
        QTest::touchEvent(surface, screen).move(0, fixed).move(1, on_surface({300 + to, 300}));
        QTest::touchEvent(surface, screen).release(0, fixed).release(1, on_surface({300 + to, 300}));
    };
    // Fingers closing from 600 to 300 apart halve the zoom from 1 to 0.5.
    pinch(600, 300);
    EXPECT_NEAR(map.zoom(), 0.5, 0.01);
    // Fingers that start or end on one point give no usable ratio, so both gestures must leave the
    // zoom at 0.5.
    pinch(0, 300);
    pinch(300, 0);
    EXPECT_NEAR(map.zoom(), 0.5, 0.01);

    user.wheel({300, 300}, -100);
    EXPECT_EQ(map.zoom(), 0.4);
    user.wheel({300, 300}, 100);
    EXPECT_EQ(map.zoom(), 1.3);

    // At zoom 1.3 the view covers only about 923 by 692 units of the map, so pressing a button in
    // the far corner requires panning there.
    add_counted(map, "天涯").place({3700, 2900, 300, 100});
    user.press("天涯");
    EXPECT_THAT(presses, ElementsAre("天涯"));
}

TEST_F(controls, a_field_keeps_only_what_the_input_method_commits) {
    auto& field = page.add<ui::text_input>({100, 100, 400, 0}, "名", 3);
    QWidget& window = user.game_shell().canvas().window();
    user.press("名");
    EXPECT_TRUE(window.testAttribute(Qt::WA_InputMethodEnabled));
    // Sends "qing" as text still being composed, with nothing committed, so the field must stay
    // empty.
    QInputMethodEvent composing("qing", {});
    QApplication::sendEvent(&window, &composing);
    EXPECT_EQ(field.text(), "");
    // The limit of 3 cuts the fourth character; Backspace then removes 岁 and leaves two.
    user.type("青崖岁月");
    QTest::keyClick(&window, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), "青崖");
}

TEST_F(controls, a_column_follows_its_growing_label_and_a_fixed_label_shrinks_first) {
    auto& column = page.add<ui::stack>({0, 0, 340, 0}, ui::column(0));
    auto& growing = column.add<ui::label>("一二三四五六七八九十");
    const auto& below = column.add<ui::label>("下");
    const double line = growing.height();
    // Ten characters fit the width of 340 on one line and twelve need two, which pushes the label
    // below down to twice the line height.
    growing.set(growing.text() + "十一");
    user.settle();
    EXPECT_DOUBLE_EQ(below.position().y, 2 * line);

    page.add<ui::label>({0, 500, 300, 40}, "一二三四五六七八九十");
    // Ten characters in 100 units leave 10 units each, too little even after shrinking, so only
    // this label is reported.
    page.add<ui::label>({0, 600, 100, 40}, "甲乙丙丁戊己庚辛壬癸");
    EXPECT_THAT(user.cut_off_texts(), ElementsAre("甲乙丙丁戊己庚辛壬癸"));
}

}  // namespace
}  // namespace qingya
