#pragma once

#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

namespace qingya::playtest {

// The bot's own chance, so that its deliberations leave the game's alone.
class dice {
public:
    explicit dice(std::uint64_t seed) : engine_(seed) {}

    // In [0, 1).
    double value() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }
    bool chance(double probability) { return value() < probability; }
    // Both ends included.
    int between(int least, int most) { return least + static_cast<int>(value() * (most - least + 1.0)); }

    template <class T>
    T pick(const std::vector<T>& list) {
        return list.at(between(0, static_cast<int>(list.size()) - 1));
    }

    // An index, drawn by weight; -1 when nothing has any.
    int weighted(const std::vector<double>& weights) {
        double left = value() * std::accumulate(weights.begin(), weights.end(), 0.0);
        int drawn = -1;
        for (int index = 0; index < std::ssize(weights) && left >= 0; ++index) {
            if (weights[index] > 0) drawn = index;
            left -= weights[index];
        }
        return drawn;
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace qingya::playtest
