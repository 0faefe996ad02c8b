#pragma once

#include <vector>

#include "ui/markup.hpp"

namespace qingya::ui {

struct line_span {
    std::size_t begin = 0, end = 0;  // characters; a line feed belongs to no line
    double width = 0;
};

// Breaks text into lines of at most `width`, given each character's advance. Latin words and numbers stay whole,
// closing punctuation never starts a line nor opening punctuation ends one, and a no-break span stays together when
// it fits on a line. Where none of that is possible the line is simply filled.
std::vector<line_span> break_lines(const markup& text, const std::vector<double>& advances, double width);

}  // namespace qingya::ui
