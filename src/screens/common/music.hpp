#pragma once

#include <cstdint>
#include <vector>

namespace qingya::music {

inline constexpr int sample_rate = 22050;

// A slow pentatonic air for zither and flute, in mono. Its end runs into its start without a seam.
std::vector<std::int16_t> render_loop();

}  // namespace qingya::music
