#pragma once

#include <string>

#include "core/color_tool.hpp"
#include "ui/theme.hpp"

// The rules' colours as the controls take them.
namespace qingya {

inline ui::color to_ui(color c) { return ui::color::from_unit(c.r, c.g, c.b, c.a); }
inline ui::color to_ui(const std::string& hex) { return ui::color::parse(hex).value_or(ui::theme::text); }

}  // namespace qingya
