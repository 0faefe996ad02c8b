#pragma once

#include "ui/node.hpp"

namespace qingya::ui {

enum class scenery { spring, summer, autumn, winter, night };

inline constexpr int landscape_layers = 7;

// Paints one layer, counted from the sky, of an ink-wash landscape that fills `view`: a box in canvas units whose
// bottom edge the mountains stand on.
void paint_landscape(QPainter& painter, rect view, scenery kind, int layer);

// The landscape over the whole window. It hides what is behind it and keeps the pointer from it.
class backdrop : public control<backdrop> {
public:
    explicit backdrop(scenery kind = scenery::spring);

    backdrop& set(scenery kind);

private:
    void paint(QPainter& painter) override;
    rect opaque_part() const override { return bounds(); }

    scenery kind_;
    bool is_painting_ahead_ = false;
};

}  // namespace qingya::ui
