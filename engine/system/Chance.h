// The one source of chance: the system's in play, a seeded generator in tests and tools.
#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <random>

namespace engine {

class Chance {
public:
    explicit Chance(std::optional<uint32_t> seed);

    uint32_t next();

    /// True when a fresh value is odd.
    bool coinFlip() { return next() & 1; }

    /// 0 to n - 1.
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }

    /// From `low` up to, but not including, `high`.
    double between(double low, double high) { return low + (high - low) * next() / 0x1p32; }

    /// One pass of a fair shuffle.
    template <class Range>
    void shuffle(Range&& items)
    {
        const int count = static_cast<int>(std::size(items));
        for (int i = 0; i < count - 1; ++i)
            std::swap(items[i], items[i + below(count - i)]);
    }

private:
    std::optional<std::mt19937> seeded;
};

Chance& chance();

}  // namespace engine
