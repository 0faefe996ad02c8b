#pragma once

// Every control. None of these headers includes Qt; "ui/drawing.hpp" does, for screens that paint.
#include "ui/backdrop.hpp"
#include "ui/bar.hpp"
#include "ui/button.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"
#include "ui/pan_view.hpp"
#include "ui/panel.hpp"
#include "ui/scroll_view.hpp"
#include "ui/slider.hpp"
#include "ui/stack.hpp"
#include "ui/tabs.hpp"
#include "ui/text_input.hpp"
#include "ui/toggle.hpp"
#include "ui/window.hpp"
