#include "ui/backdrop.hpp"

#include <QPixmap>

#include "ui/drawing.hpp"

namespace qingya::ui {

backdrop::backdrop(scenery kind) : control(canvas_area), kind_(kind), cache_(static_cast<int>(scenery::night) + 1) {
    cover_window();
    catch_pointer();
}

backdrop::~backdrop() = default;

backdrop& backdrop::set(scenery kind) { return std::exchange(kind_, kind) == kind ? *this : repainted(); }

void backdrop::paint(QPainter& painter) {
    const double density = painter.device()->devicePixelRatioF();
    const QSize size = QSize(painter.device()->width(), painter.device()->height()) * density;
    QPixmap& picture = cache_.at(static_cast<int>(kind_));
    if (picture.size() != size) {
        const QRectF view = visible_area(painter);
        picture = QPixmap(size);
        picture.setDevicePixelRatio(density);
        QPainter sheet(&picture);
        sheet.setRenderHint(QPainter::Antialiasing);
        sheet.setWorldTransform(painter.worldTransform());
        paint_landscape(sheet, {view.x(), view.y(), view.width(), view.height()}, kind_);
    }
    painter.setWorldTransform({});
    painter.drawPixmap(0, 0, picture);
}

}  // namespace qingya::ui
