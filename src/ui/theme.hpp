#pragma once

#include "ui/color.hpp"

// The whole look: opaque ink panels with a gold line, over an ink-wash landscape.
namespace qingya::ui::theme {

inline constexpr const char* typeface = "LXGW WenKai";

inline constexpr color panel{0x181f23};
inline constexpr color card{0x212b30};
inline constexpr color notice{0x261e14};
inline constexpr color well{0x0e1316};
inline constexpr color hairline{0x3d4440};
inline constexpr color shade = color{0x05080a}.with_alpha(0.58);

inline constexpr color text{0xe6dfcd};
inline constexpr color muted{0x9a9a8c};
inline constexpr color faint{0x6e6a64};
inline constexpr color gold{0xc2a566};
inline constexpr color bright_gold{0xecd596};
inline constexpr color cinnabar{0xa8382c};
inline constexpr color alert{0xe5533d};
inline constexpr color jade{0x4f8a55};
inline constexpr color azure{0x3d7092};
inline constexpr color teal{0x3c5c61};
inline constexpr color paper{0xe4dac0};
inline constexpr color ink{0x1c2326};

inline constexpr color button{0x303e44};
inline constexpr color button_chosen{0x54482c};
inline constexpr color button_disabled{0x1f2529};
inline constexpr color button_line{0x6a6548};

// Type sizes.
inline constexpr int small = 28;
inline constexpr int body = 34;
inline constexpr int large = 40;
inline constexpr int heading = 48;

// The least height of anything that is pressed.
inline constexpr double touch = 88;
inline constexpr double gap = 16;

}  // namespace qingya::ui::theme
