#pragma once

#include "ui/label.hpp"

namespace qingya {

// Stands where there is nothing to show yet: a line of explanation under faint, distant hills.
class empty_note : public ui::label {
public:
    explicit empty_note(std::string note);

private:
    void paint(QPainter& painter) override;
};

}  // namespace qingya
