#include "platform/random.hpp"

#include <random>

namespace qingya::rng {
namespace {

// The standard fixes this engine's output but not its distributions', so those are written out below.
std::mt19937_64& engine() {
    static std::mt19937_64 instance(std::random_device{}());
    return instance;
}

int draw(int min, std::int64_t count) {
    return count <= 0 ? min : static_cast<int>(min + static_cast<std::int64_t>(engine()() % count));
}

}  // namespace

void seed(std::uint64_t value) { engine().seed(value); }

int range(int min, int max) { return draw(min, std::int64_t{max} - min); }

int between(int min, int max) { return draw(min, std::int64_t{max} - min + 1); }

float value() { return static_cast<float>(engine()() >> 40) * 0x1p-24f; }

float between(float min, float max) { return min + (max - min) * value(); }

}  // namespace qingya::rng
