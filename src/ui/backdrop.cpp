/*
 * Paints each landscape layer by layer into a picture of the window's size, then copies that
 * picture to the screen. A paint fits the shared pictures to the painter and finishes the one it
 * needs at once, however many layers are missing. It then queues night and the following season as
 * spare-time work, so that a later change finds its picture ready.
 */
#include "ui/backdrop.hpp"

#include <QImage>
#include <array>

#include "ui/drawing.hpp"
#include "ui/schedule.hpp"

namespace qingya::ui {
namespace {

// Night has to stay last in the enum: its value, 4, is both the number of seasons and its own
// index in `paintings_`.
constexpr int season_count = static_cast<int>(scenery::night);

// The landscapes at the present size of the window. All backdrops share them.
class gallery {
public:
    void fit(const QPainter& painter) {
        const double density = painter.device()->devicePixelRatioF();
        const QSize size = QSize(painter.device()->width(), painter.device()->height()) * density;
        if (size == size_ && density == density_) return;
        size_ = size;
        density_ = density;
        view_ = visible_area(painter);
        transform_ = painter.worldTransform();
        paintings_ = {};
    }

    bool is_finished(scenery kind) { return of(kind).layers == landscape_layers; }

    // False when none was missing.
    bool add_layer(scenery kind) {
        if (is_finished(kind)) return false;
        painting& work = of(kind);
        if (work.layers == 0) {
            // A new image holds undefined pixels, so layer 0 has to cover all of it.
            work.picture = QImage(size_, QImage::Format_RGB32);
            work.picture.setDevicePixelRatio(density_);
        }
        QPainter sheet(&work.picture);
        sheet.setRenderHint(QPainter::Antialiasing);
        sheet.setWorldTransform(transform_);
        paint_landscape(sheet, {view_.x(), view_.y(), view_.width(), view_.height()}, kind, work.layers++);
        return true;
    }

    const QImage& finish(scenery kind) {
        while (add_layer(kind)) continue;
        return of(kind).picture;
    }

private:
    struct painting {
        QImage picture;
        int layers = 0;
    };

    painting& of(scenery kind) { return paintings_.at(static_cast<int>(kind)); }

    QSize size_;
    double density_ = 1;
    QRectF view_;
    QTransform transform_;
    std::array<painting, season_count + 1> paintings_;
};

gallery landscapes;

scenery season_after(scenery kind) {
    // Winter is 3, and (3 + 1) % 4 leads back to spring.
    return kind == scenery::night ? scenery::spring : static_cast<scenery>((static_cast<int>(kind) + 1) % season_count);
}

}  // namespace

backdrop::backdrop(scenery kind) : control(canvas_area), kind_(kind) {
    cover_window();
    catch_pointer();
}

backdrop& backdrop::set(scenery kind) { return std::exchange(kind_, kind) == kind ? *this : repainted(); }

void backdrop::paint(QPainter& painter) {
    landscapes.fit(painter);
    // fit() reads the painter's transform, so it has to run before this reset.
    painter.setWorldTransform({});
    painter.drawImage(0, 0, landscapes.finish(kind_));

    // Night or the next season may be asked for at any press.
    if (landscapes.is_finished(scenery::night) && landscapes.is_finished(season_after(kind_))) return;
    // One job at a time for each backdrop. A call adds at most one layer, night's first, and the
    // flag falls when none is left to add.
    if (std::exchange(is_painting_ahead_, true)) return;
    schedule::in_spare_time(*this, [this] {
        return is_painting_ahead_ = landscapes.add_layer(scenery::night) || landscapes.add_layer(season_after(kind_));
    });
}

}  // namespace qingya::ui
