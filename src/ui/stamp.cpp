/*
 * Draws a shape once into an image and then copies pixels from it. draw works out the box in
 * device pixels, shortens each long axis that has a border to its two ends and one middle pixel,
 * takes a picture of that size from the cache and spreads it over up to nine patches.
 */
#include "ui/stamp.hpp"

#include <QImage>
#include <map>
#include <tuple>

#include "ui/drawing.hpp"

namespace qingya::ui {
namespace {

// Each new size of the window brings new pictures.
constexpr std::size_t most_pictures = 400;

struct slice {
    int from, from_length, to, to_length;
};

int picture_length(int length, double border) {
    // A border of 7.5 needs 17 pixels: 8 for each end and 1 between. A box of 300 shares that
    // picture, while a box of 12 gets one of its own length.
    return border > 0 ? std::min(length, 2 * static_cast<int>(std::ceil(border)) + 1) : length;
}

// The two ends of a picture as they are, and its middle pixel drawn out between them.
std::vector<slice> slices(int picture, int start, int length) {
    if (picture == length) return {{0, picture, start, length}};
    const int end = picture / 2;
    return {{0, end, start, end}, {end, 1, start + end, length - 2 * end}, {end + 1, end, start + length - end, end}};
}

QImage picture_of(const stamp& shape, QSize size, double scale, const std::function<void(QPainter&, rect)>& artist) {
    static std::map<std::tuple<std::string_view, QRgb, QRgb, QRgb, int, int, double>, QImage> pictures;
    const auto rgba = [&](int index) { return to_qt(shape.colors[index]).rgba(); };
    const std::tuple key{shape.name, rgba(0), rgba(1), rgba(2), size.width(), size.height(), scale};
    if (const auto known = pictures.find(key); known != pictures.end()) return known->second;

    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter sheet(&picture);
    sheet.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    sheet.scale(scale, scale);
    artist(sheet, {0, 0, size.width() / scale, size.height() / scale});
    sheet.end();
    // Everything goes at once when the cache is full. Pictures are returned by value, so one in
    // use outlives this.
    if (pictures.size() >= most_pictures) pictures.clear();
    return pictures[key] = picture;
}

}  // namespace

void stamp::draw(QPainter& painter, rect box, const std::function<void(QPainter&, rect)>& artist) const {
    const painter_scope scope(painter);
    const QTransform to_pixels = painter.deviceTransform();
    // Patches of pixels only fit a box that stays upright, so a turned one is drawn directly.
    if (to_pixels.isRotating()) return artist(painter, box);
    const double scale = to_pixels.m11();
    const QRectF exact = to_pixels.mapRect(to_qt(box));
    // Position and size are rounded apart, so that a box that moves by part of a pixel keeps its
    // picture size.
    const QRect target(exact.topLeft().toPoint(), exact.size().toSize());
    if (target.isEmpty()) return;
    const QSize size(picture_length(target.width(), border.x * scale),
                     picture_length(target.height(), border.y * scale));
    const QImage picture = picture_of(*this, size, scale, artist);

    use_pixels(painter);
    for (const slice& row : slices(size.height(), target.y(), target.height())) {
        for (const slice& column : slices(size.width(), target.x(), target.width())) {
            const QRect from(column.from, row.from, column.from_length, row.from_length);
            const QRect to(column.to, row.to, column.to_length, row.to_length);
            if (from.size() == QSize(1, 1))
                painter.fillRect(to, picture.pixelColor(from.topLeft()));
            else
                painter.drawImage(to, picture, from);
        }
    }
}

}  // namespace qingya::ui
