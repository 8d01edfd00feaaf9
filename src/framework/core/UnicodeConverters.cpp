/*
 * Converts text between UTF-8, UTF-16 and UTF-32 by pairing a reader with a writer. The template
 * Convert is the one loop behind each exported constant: it reads a character from the source,
 * writes it to the destination, and stops as soon as either side returns 0. Nothing is kept
 * between calls, so a caller must pass the bytes that were not used again, with more input after
 * them or more room to write to.
 */
#include "framework/core/UnicodeConverters.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>

namespace QLX {
namespace {

// A reader takes one character from the front of its input and a writer puts one at the front of
// its output. Each returns the bytes that took, or 0 when there are too few.
using Input = std::span<const unsigned char>;
using Output = std::span<unsigned char>;
using Reader = int(Input, char32_t&);
using Writer = int(char32_t, Output);

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = (1 << kSurrogateBits) - 1;

constexpr unsigned kContinuation = 0x80;
constexpr int kContinuationBits = 6;
constexpr unsigned kContinuationMask = (1 << kContinuationBits) - 1;

/// The forms of a UTF-8 sequence, by its number of continuation bytes.
struct Utf8Form {
    // The marker bits of the first byte, which are also the lowest first byte of this form.
    unsigned lead;
    // The bits of the first byte that belong to the character.
    unsigned leadMask;
    // The highest character that WriteUtf8 puts in this form.
    char32_t last;
};
constexpr std::array<Utf8Form, 4> kUtf8Forms{
    {{0x00, 0x7F, 0x7F}, {0xC0, 0x1F, 0x7FF}, {0xE0, 0x0F, 0xFFFF}, {0xF0, 0x07, kLastCodePoint}}};

bool IsContinuation(unsigned char byte) {
    return (byte & ~kContinuationMask) == kContinuation;
}

template <int Size, std::endian Order>
int ReadUnit(Input input, char32_t& c) {
    if (input.size() < Size) return 0;
    c = 0;
    // The most significant byte is taken first. For the little-endian bytes FF FE, input[1] gives
    // 0xFE, then input[0] makes it 0xFEFF.
    for (int i = 0; i < Size; ++i) c = c << 8 | input[Order == std::endian::big ? i : Size - 1 - i];
    return Size;
}

template <int Size>
int WriteUnit(char32_t c, Output output) {
    if (output.size() < Size) return 0;
    // The lowest byte goes first on any host, so 0xFEFF becomes FF FE. WriteUtf16 relies on this
    // order.
    for (int i = 0; i < Size; ++i) output[i] = static_cast<unsigned char>(c >> 8 * i);
    return Size;
}

constexpr Reader* kRead16LE = ReadUnit<2, std::endian::little>;
constexpr Reader* kRead16BE = ReadUnit<2, std::endian::big>;
constexpr Reader* kRead32LE = ReadUnit<4, std::endian::little>;
constexpr Reader* kRead32BE = ReadUnit<4, std::endian::big>;
constexpr Writer* kWrite16 = WriteUnit<2>;
constexpr Writer* kWrite32 = WriteUnit<4>;

int ReadUtf8(Input input, char32_t& c) {
    // A NUL returns 0 just as missing bytes do, which is what ends the conversion there.
    if (input.empty() || input[0] == 0) return 0;
    // A continuation byte with no lead before it becomes U+0000 and uses one byte, so that the
    // loop moves on.
    if (IsContinuation(input[0])) {
        c = 0;
        return 1;
    }
    // Looks from the longest form down. The lead of form 0 is 0, so the search ends there at the
    // latest.
    size_t continuations = kUtf8Forms.size() - 1;
    while (input[0] < kUtf8Forms[continuations].lead) --continuations;
    // A sequence cut off by the end of the input is left unread, for the caller to complete.
    if (continuations >= input.size()) return 0;

    // E2 82 AC gives 2 from the lead, then 2 << 6 | 0x02 = 0x82, then 0x82 << 6 | 0x2C = 0x20AC.
    c = input[0] & kUtf8Forms[continuations].leadMask;
    size_t used = 1;
    // A byte that does not continue the sequence stays unread and starts the next character.
    while (used <= continuations && IsContinuation(input[used])) {
        c = c << kContinuationBits | (input[used++] & kContinuationMask);
    }
    return static_cast<int>(used);
}

int WriteUtf8(char32_t c, Output output) {
    // Also bounds the search below, since the last form reaches exactly kLastCodePoint.
    if (c > kLastCodePoint) c = kReplacement;
    size_t continuations = 0;
    while (c > kUtf8Forms[continuations].last) ++continuations;
    if (continuations >= output.size()) return 0;

    // Fills from the back, as the low bits come off first. 0x20AC gives AC, then 82, and the 2
    // that is left joins the lead as E2.
    for (size_t i = continuations; i > 0; --i) {
        output[i] = kContinuation | (c & kContinuationMask);
        c >>= kContinuationBits;
    }
    output[0] = kUtf8Forms[continuations].lead | c;
    return static_cast<int>(continuations + 1);
}

/// A surrogate without its partner is passed on as it is.
int ReadUtf16(Input input, char32_t& c) {
    const int unit = kRead16LE(input, c);
    if (unit == 0 || (c & ~kSurrogateMask) != kHighSurrogate) return unit;
    char32_t low = 0;
    // A high surrogate at the end of the input waits, since its partner may be in the next block.
    if (kRead16LE(input.subspan(unit), low) == 0) return 0;
    // The second unit was only looked at. It stays unread and is taken as a character of its own
    // next.
    if ((low & ~kSurrogateMask) != kLowSurrogate) return unit;
    // D83D DE00 gives 0x3D << 10 | 0x200 = 0xF600, and with 0x10000 added 0x1F600.
    c = kFirstPaired + ((c & kSurrogateMask) << kSurrogateBits | (low & kSurrogateMask));
    return 2 * unit;
}

int WriteUtf16(char32_t c, Output output) {
    if (c > kLastCodePoint) c = kReplacement;
    if (c < kFirstPaired) return kWrite16(c, output);
    const char32_t high = kHighSurrogate | (c - kFirstPaired) >> kSurrogateBits;
    // Taking off 0x10000 would not change the low ten bits, so c serves as it is.
    const char32_t low = kLowSurrogate | (c & kSurrogateMask);
    // One write of four bytes puts out both halves or neither. The high surrogate sits in the low
    // half of the value, so it comes first.
    return kWrite32(high | low << 16, output);
}

template <Reader* Read, Writer* Write>
void Convert(const unsigned char* src, int srcBytes, unsigned char* dst, int dstBytes, int& srcUsed,
             int& dstWritten) {
    // A negative size counts as empty.
    const Input input(src, std::max(srcBytes, 0));
    const Output output(dst, std::max(dstBytes, 0));
    srcUsed = dstWritten = 0;
    char32_t c = 0;
    while (const int used = Read(input.subspan(srcUsed), c)) {
        const int written = Write(c, output.subspan(dstWritten));
        // The source is counted only after the write, so a character that found no room is not
        // lost.
        if (written == 0) break;
        srcUsed += used;
        dstWritten += written;
    }
}

}  // namespace

// Being constinit, the pointers are set before any dynamic initialisation runs, so other files may
// use them that early.
constinit const UnicodeConverter DecodeUTF8_UTF32 = Convert<ReadUtf8, kWrite32>;
constinit const UnicodeConverter DecodeUTF16LE_UTF32 = Convert<kRead16LE, kWrite32>;
constinit const UnicodeConverter DecodeUTF16BE_UTF32 = Convert<kRead16BE, kWrite32>;
constinit const UnicodeConverter DecodeUTF32LE_UTF32 = Convert<kRead32LE, kWrite32>;
constinit const UnicodeConverter DecodeUTF32BE_UTF32 = Convert<kRead32BE, kWrite32>;

constinit const UnicodeConverter DecodeUTF8_UTF16 = Convert<ReadUtf8, kWrite16>;
constinit const UnicodeConverter DecodeUTF16LE_UTF16 = Convert<kRead16LE, kWrite16>;
constinit const UnicodeConverter DecodeUTF16BE_UTF16 = Convert<kRead16BE, kWrite16>;
constinit const UnicodeConverter DecodeUTF32LE_UTF16 = Convert<kRead32LE, kWrite16>;
constinit const UnicodeConverter DecodeUTF32BE_UTF16 = Convert<kRead32BE, kWrite16>;

constinit const UnicodeConverter DecodeUTF32_UTF8 = Convert<kRead32LE, WriteUtf8>;
constinit const UnicodeConverter DecodeUTF32_UTF16 = Convert<kRead32LE, WriteUtf16>;
constinit const UnicodeConverter DecodeUTF32_UTF32 = Convert<kRead32LE, kWrite32>;
constinit const UnicodeConverter DecodeUTF16_UTF8 = Convert<ReadUtf16, WriteUtf8>;
// Copies unit by unit, which carries surrogate pairs over unchanged without joining them.
constinit const UnicodeConverter DecodeUTF16_UTF16 = Convert<kRead16LE, kWrite16>;
constinit const UnicodeConverter DecodeUTF16_UTF32 = Convert<ReadUtf16, kWrite32>;

}  // namespace QLX
