/*
 * Declares a gauge that keeps only the filled share, not the value and maximum behind it. The text
 * is stored apart from the share, so a caller that changes the value passes the matching text
 * along with it.
 */
#pragma once

#include "ui/node.hpp"
#include "ui/text_block.hpp"

namespace qingya::ui {

// A gauge, with an optional text on it.
class bar : public control<bar> {
public:
    explicit bar(color fill = theme::cinnabar) : fill_(fill) {}

    bar& set(double value, double most, std::string text = {});
    bar& colors(color fill, color ground = theme::well);

    std::string shown_text() const override { return plain_text(text_.tagged()); }

private:
    void paint(QPainter& painter) override;
    double natural_height() const override { return 38; }

    color fill_, ground_ = theme::well;
    // Stays within 0 and 1, since set() clamps it.
    double share_ = 0;
    text_block text_{{.size = theme::small, .across = align::center, .wraps = false}};
};

}  // namespace qingya::ui
