#pragma once

#include "ui/node.hpp"
#include "ui/text_block.hpp"

class QPixmap;

namespace qingya::ui {

// A picture painted by code. It is painted once for the size at which it is shown, so it may be elaborate.
class image : public control<image> {
public:
    using artist = std::function<void(QPainter& painter, rect box)>;

    explicit image(artist draw = {});
    ~image() override;

    image& set(artist draw);
    // Has the picture painted in spare time, so that showing it later costs nothing.
    image& paint_ahead();

protected:
    void paint(QPainter& painter) override;
    void resized() override;

private:
    void paint_cache(double scale);

    artist draw_;
    std::unique_ptr<QPixmap> cache_;
    // Pixels to the unit at which the picture is waiting to be painted again; 0 when it is not.
    double wanted_scale_ = 0;
};

// One or two characters on a lacquered disc: an emblem for a person, a beast, an element.
class medallion : public control<medallion> {
public:
    explicit medallion(std::string emblem = {}, color face = theme::teal);

    medallion& set(std::string emblem, color face);

private:
    void paint(QPainter& painter) override;

    text_block emblem_{{.across = align::center, .spacing = 1, .wraps = false}};
    color face_;
};

}  // namespace qingya::ui
