/*
 * Builds small scenes on a night backdrop and checks them from two sides: by reading single pixels
 * back from the grabbed surface, and by counting how often a picture's paint callback runs. The
 * tests hang their nodes on one shared stage, and a canvas position is translated to the surface
 * before its pixel is looked up.
 */
#include <QImage>
#include <QWidget>

#include "screens/screen_test.hpp"
#include "ui/drawing.hpp"
#include "ui/ui.hpp"

namespace qingya {
namespace {

class painting : public screen_test {
protected:
    QImage picture() {
        user.settle();
        return user.game_shell().canvas().surface().grab().toImage();
    }

    QColor colour_at(ui::point position) {
        return picture().pixelColor(ui::to_qt(user.game_shell().canvas().to_surface(position)).toPoint());
    }

    static void paint_red(QPainter& painter, ui::rect box) { painter.fillRect(ui::to_qt(box), Qt::red); }

    ui::node& stage = user.root().add<ui::backdrop>(ui::scenery::night);
};

TEST_F(painting, only_a_panel_that_is_solid_and_in_sight_hides_what_is_behind_it) {
    const ui::rect spot{1000, 500, 100, 100};
    stage.add<ui::image>(spot, paint_red);
    auto& frame = stage.add<ui::scroll_view>({800, 100, 600, 200});
    frame.add<ui::panel>().sized(0, 900);
    EXPECT_EQ(colour_at(spot.center()), Qt::red) << "most of that panel is scrolled away";

    // The negative inset makes the cover larger than the spot, so its centre lies well inside the
    // panel.
    auto& cover = stage.add<ui::panel>(spot.inset(-200));
    EXPECT_EQ(colour_at(spot.center()), ui::to_qt(ui::theme::panel));
    cover.set_opacity(0.2);
    // At 0.2 opacity about 0.8 * 255 = 204 of the red still shows through, hence the bound of 180.
    EXPECT_GT(colour_at(spot.center()).red(), 180);
    cover.set_opacity(1);
    cover.hide();
    EXPECT_EQ(colour_at(spot.center()), Qt::red);
}

TEST_F(painting, a_picture_is_painted_ahead_and_after_a_zoom_only_in_spare_time) {
    int paintings = 0;
    auto& art = stage.add<ui::image>({0, 0, 300, 300}, [&](QPainter&, ui::rect) { ++paintings; });
    art.paint_ahead().hide();
    user.wait(2);
    EXPECT_EQ(paintings, 1);

    art.show().set_scale(2);
    // Grabbing right after the zoom has to make do with the painting already there; the second one
    // comes during the waits, and just once for both.
    picture();
    EXPECT_EQ(paintings, 1);
    for (int round = 0; round < 2; ++round) user.wait(1);
    EXPECT_EQ(paintings, 2);
}

}  // namespace
}  // namespace qingya
