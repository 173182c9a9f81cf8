/*
 * Finds exponents of powers of two and draws 64-bit numbers from a separate generator seeded by
 * the application.
 */
#include "framework/utility/MathExtension.h"

#include "engine/core/Application.h"

namespace ostrel::MathExtension {

namespace {

struct IdGenerator {
    Random random{App().NextSeed()};
};

} // namespace

int Get2Pow(int num) {
    const auto bits = static_cast<unsigned>(num);
    // 8 is binary 1000, so three trailing zeros give 3. The sign test also keeps out the smallest
    // `int`, whose single bit would give 31.
    return num > 0 && std::has_single_bit(bits) ? std::countr_zero(bits) : -1;
}

int64_t NextLong(int64_t a, int64_t b) {
    // Unsigned, because the distance between two `int64_t` values can exceed the signed range.
    const auto low = static_cast<uint64_t>(std::min(a, b));
    const uint64_t width = static_cast<uint64_t>(std::max(a, b)) - low;
    const double fraction = App().Get<IdGenerator>().random.NextDouble();
    return static_cast<int64_t>(low + static_cast<uint64_t>(fraction * static_cast<double>(width)));
}

} // namespace ostrel::MathExtension
