#include "ui/image.hpp"

#include <QPixmap>

#include "platform/log.hpp"
#include "ui/drawing.hpp"

namespace qingya::ui {
namespace {

constexpr double most_pixels = 6e6;

}  // namespace

image::image(artist draw) : draw_(std::move(draw)) {}

image::~image() = default;

image& image::set(artist draw) {
    draw_ = std::move(draw);
    cache_.reset();
    return repainted();
}

void image::resized() { cache_.reset(); }

void image::paint(QPainter& painter) {
    if (!draw_ || width() <= 0 || height() <= 0) return;
    const double scale = std::min(painter.deviceTransform().m11(), std::sqrt(most_pixels / (width() * height())));
    // While zooming, a picture of nearly the right size will do.
    const double sharpness = cache_ ? cache_->width() / (width() * scale) : 0;
    if (sharpness < 0.85 || sharpness > 1.6) {
        cache_ = std::make_unique<QPixmap>(static_cast<int>(width() * scale) + 1, static_cast<int>(height() * scale) + 1);
        cache_->fill(Qt::transparent);
        QPainter sheet(cache_.get());
        sheet.setRenderHints(painter.renderHints());
        sheet.scale(cache_->width() / width(), cache_->height() / height());
        guarded([&] { draw_(sheet, bounds()); });
    }
    painter.drawPixmap(to_qt(bounds()), *cache_, cache_->rect());
}

medallion::medallion(std::string emblem, color face) { set(std::move(emblem), face); }

medallion& medallion::set(std::string emblem, color face) {
    emblem_.set(std::move(emblem));
    face_ = face;
    return repainted();
}

void medallion::paint(QPainter& painter) {
    const double diameter = std::min(width(), height());
    draw_disc(painter, bounds(), face_);
    emblem_.style.size = std::max(1, static_cast<int>(diameter / 2));
    emblem_.draw(painter, bounds().centered(diameter * 0.74, diameter * 0.74));
}

}  // namespace qingya::ui
