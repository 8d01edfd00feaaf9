/*
 * Turns raw 32-bit words into fractions and ranges, using at most one word for each number.
 */
#include "framework/core/IRNG.h"

namespace QLX {

// The cast to float rounds the highest words up to 2^32, so the result can be exactly 1.
float IRNG::GenerateF32() {
    return static_cast<float>(GenerateU32()) * 0x1p-32f;
}

double IRNG::GenerateF64() {
    return GenerateU32() / static_cast<double>(UINT32_MAX);
}

uint32_t IRNG::GenerateU32(uint32_t low, uint32_t high) {
    if (low == high) return low;
    const uint32_t range = high - low + 1;  // Wraps to 0 when every word is allowed.
    return range == 0 ? GenerateU32() : low + GenerateU32() % range;
}

float IRNG::GenerateF32(float low, float high) {
    return low + (high - low) * GenerateF32();
}

double IRNG::GenerateF64(double low, double high) {
    return low + (high - low) * GenerateF64();
}

}  // namespace QLX
