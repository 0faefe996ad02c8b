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

protected:
    void paint(QPainter& painter) override;
    void resized() override;

private:
    artist draw_;
    std::unique_ptr<QPixmap> cache_;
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
