#pragma once

#include "core/fwd.hpp"
#include "platform/ref.hpp"
#include "ui/image.hpp"

namespace qingya {

enum class portrait { male, female, neutral };

// Paints a round portrait in the middle of `box`.
void paint_portrait(QPainter& painter, ui::rect box, portrait which);

// The player's portrait by gender; everybody else, and nobody, has the neutral one.
class head_image_system : public ui::image {
public:
    explicit head_image_system(const ref<character>& c = nullptr) { set_head_image(c); }

    void set_head_image(const ref<character>& c);
    portrait shown() const { return shown_.value(); }

private:
    std::optional<portrait> shown_;
};

}  // namespace qingya
