#pragma once

#include "ui/node.hpp"

class QPixmap;

namespace qingya::ui {

enum class scenery { spring, summer, autumn, winter, night };

// Paints an ink-wash landscape that fills `view`, a box in canvas units whose bottom edge the mountains stand on.
void paint_landscape(QPainter& painter, rect view, scenery kind);

// The landscape over the whole window. It hides what is behind it and keeps the pointer from it.
class backdrop : public control<backdrop> {
public:
    explicit backdrop(scenery kind = scenery::spring);
    ~backdrop() override;

    backdrop& set(scenery kind);

private:
    void paint(QPainter& painter) override;

    scenery kind_;
    // By scenery, each painted when first shown at the present window size.
    std::vector<QPixmap> cache_;
};

}  // namespace qingya::ui
