#include "ui/image.hpp"

#include <QPixmap>

#include "platform/log.hpp"
#include "ui/drawing.hpp"
#include "ui/schedule.hpp"

namespace qingya::ui {
namespace {

constexpr double most_pixels = 6e6;
// A larger picture is not worth painting again for a small change of size.
constexpr double most_area_painted_exactly = 400 * 400;
// That of the window as it first opens. It also bounds the memory of pictures that may never be looked at.
constexpr double usual_scale = 2.0 / 3;

QSize pixel_size(rect box, double scale) { return (QSizeF(box.w, box.h) * scale).toSize().expandedTo({1, 1}); }

void draw_picture(QPainter& painter, rect box, const QPixmap& picture) {
    const QTransform to_pixels = painter.deviceTransform();
    if (picture.size() != pixel_size(box, to_pixels.m11()))
        return painter.drawPixmap(to_qt(box), picture, picture.rect());
    // Copied pixel for pixel, it is sharper and far quicker.
    const painter_scope scope(painter);
    use_pixels(painter);
    painter.drawPixmap(to_pixels.map(to_qt(box.origin())).toPoint(), picture);
}

}  // namespace

image::image(artist draw) : draw_(std::move(draw)) {}

image::~image() = default;

image& image::set(artist draw) {
    draw_ = std::move(draw);
    cache_.reset();
    return repainted();
}

void image::resized() { cache_.reset(); }

image& image::paint_ahead() {
    schedule::in_spare_time(*this, [this] {
        if (!cache_) paint_cache(usual_scale);
        return false;
    });
    return *this;
}

void image::paint_cache(double scale) {
    cache_ = std::make_unique<QPixmap>(pixel_size(bounds(), scale));
    cache_->fill(Qt::transparent);
    QPainter sheet(cache_.get());
    sheet.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    sheet.scale(cache_->width() / width(), cache_->height() / height());
    guarded([&] { draw_(sheet, bounds()); });
}

void image::paint(QPainter& painter) {
    if (!draw_ || width() <= 0 || height() <= 0) return;
    const double scale = std::min(painter.deviceTransform().m11(), std::sqrt(most_pixels / (width() * height())));
    if (!cache_) paint_cache(scale);
    draw_picture(painter, bounds(), *cache_);

    // After a zoom, the picture at hand does until there is time for one of the right size.
    const double sharpness = static_cast<double>(cache_->width()) / pixel_size(bounds(), scale).width();
    const bool is_large = width() * height() > most_area_painted_exactly;
    const bool is_sharp = sharpness == 1 || (is_large && sharpness >= 0.85 && sharpness <= 1.6);
    if (is_sharp || std::exchange(wanted_scale_, scale) > 0) return;
    const auto sharpen = [this] {
        const double wanted = std::exchange(wanted_scale_, 0);
        if (cache_) paint_cache(wanted);
        repaint();
        return false;
    };
    schedule::in_spare_time(*this, sharpen, true);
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
