/*
 * Checks the conversions between byte streams and wide text. The encoder class is bound to a
 * stream first, then asked to decode or encode through a buffer of a given size. Free functions
 * convert whole streams, single buffers and 16-bit text. Expected bytes are written in hex, and
 * the wide strings rely on a 32-bit wchar_t, where one element holds a character such as 1F6F9.
 */
#include <gtest/gtest.h>

#include "framework/core/Text16.h"
#include "framework/core/Unicode.h"
#include "framework/core/UnicodeEncoder.h"
#include "support/Bytes.h"

using namespace QLX;
using namespace std::string_literals;

namespace {

TEST(Unicode, DecodesEveryEncodingThroughAnyBufferSize) {
    // Malformed input has fixed results too. A stray 80 becomes a NUL inside the text, which is
    // why that row needs a string literal with a length. C3 cut short by 41 yields its five
    // payload bits, 3, and then the A.
    const struct {
        const char* hex;
        std::wstring text;
    } cases[] = {
        {"", L""},
        {"41C3A9E282ACF09F9BB9", L"A\xE9\x20AC\x1F6F9"},
        {"EFBBBF41", L"A"},
        {"FFFE", L""},
        {"FFFE4100AC203DD8F9DE42", L"A\x20AC\xD83D\xDEF9"},  // Surrogates apart, half a unit lost.
        {"FEFF004120AC", L"A\x20AC"},
        {"FFFE000041000000F9F60100", L"A\x1F6F9"},
        {"0000FEFF000000410001F6F9", L"A\x1F6F9"},
        {"41E282", L"A"},                  // A sequence cut by the end.
        {"418042", L"A\0B"s},              // A stray continuation byte.
        {"C341", L"\x03\x41"},             // A sequence that ends early.
        {"4100424242424242424242", L"A"},  // A NUL ends the text.
    };
    for (const auto& [hex, expected] : cases) {
        // The result must not depend on where a read ends: five bytes, for instance, stop in the
        // middle of the last unit of FEFF004120AC.
        for (const int bufferSize : {0, 5, 8, 1024}) {
            MemoryStream stream = StreamOf(FromHex(hex));
            UnicodeEncoder decoder;
            decoder.BeginDecode(stream, bufferSize);
            CString<wchar_t> text;
            EXPECT_EQ(decoder.Decode(text, 100), std::ssize(expected)) << hex;
            EXPECT_EQ(Str(text), expected) << hex << " through " << bufferSize;
        }
    }
}

TEST(Unicode, GoesOnWhereALimitedDecodeStopped) {
    MemoryStream stream = StreamOf("ab\xC3\xA9z");
    UnicodeEncoder decoder;
    decoder.BeginDecode(stream, 64);
    // Decoding appends, so the text already there must survive both calls. The first call takes
    // two characters, and the second gets the remaining two although it allows nine.
    CString<wchar_t> text = L">";
    EXPECT_EQ(decoder.Decode(text, 2), 2);
    EXPECT_EQ(decoder.Decode(text, 9), 2);
    EXPECT_EQ(Str(text), L">ab\xE9z");
}

TEST(Unicode, EncodesWithAMark) {
    const struct {
        UnicodeEncoder::Encoding encoding;
        const char* hex;
    } cases[] = {
        {UnicodeEncoder::ENCODING_UTF8, "EFBBBF41C3A9E282ACF09F9BB9"},
        {UnicodeEncoder::ENCODING_UTF16, "FFFE4100E900AC203DD8F9DE"},
        {UnicodeEncoder::ENCODING_UTF32, "FFFE000041000000E9000000AC200000F9F60100"},
    };
    for (const auto& [encoding, hex] : cases) {
        MemoryStream stream;
        UnicodeEncoder encoder;
        encoder.BeginEncode(stream, encoding, 8);
        // The UTF-8 form takes 13 bytes with its mark, more than the buffer of 8, and all of them
        // must have reached the stream when the call returns.
        EXPECT_EQ(encoder.Encode(L"A\xE9\x20AC\x1F6F9"), 4);
        EXPECT_EQ(ContentOf(stream), FromHex(hex));
    }
}

TEST(Unicode, JoinsSurrogatesAndWritesNoHalfCharacter) {
    const unsigned char utf16[] = {0x41, 0x00, 0x3D, 0xD8, 0xF9, 0xDE};
    unsigned char utf8[5] = {};
    int used = 0;
    int written = 0;
    // The pair D83D DEF9 needs four bytes after the one for A. With room for four in all, only A
    // is written and one unit is left unused; with five, everything fits.
    DecodeUTF16_UTF8(utf16, 6, utf8, 4, used, written);
    EXPECT_EQ(std::pair(used, written), std::pair(2, 1));
    DecodeUTF16_UTF8(utf16, 6, utf8, 5, used, written);
    EXPECT_EQ(std::string(utf8, utf8 + written), FromHex("41F09F9BB9"));
}

TEST(Unicode, ConvertsWholeStreams) {
    MemoryStream plain = StreamOf("A\xE9");
    MemoryStream utf32;
    EXPECT_TRUE(ConvertToUTF(&plain, &utf32));
    // Neither output carries a mark, even where the input had one. Unmarked input is widened byte
    // by byte, so a lone E9 is a character here.
    EXPECT_EQ(ContentOf(utf32), FromHex("41000000E9000000"));

    MemoryStream marked = StreamOf(FromHex("EFBBBFE282AC"));
    MemoryStream utf16;
    EXPECT_TRUE(ConvertToUTF16(&marked, &utf16));
    EXPECT_EQ(ContentOf(utf16), FromHex("AC20"));
}

TEST(Unicode, WidensWithSignExtension) {
    CString<wchar_t> wide;
    CString<char> narrow;
    ConvertAtoW("\xE9", wide);
    ConvertWtoA(wide, narrow);
    // The char E9 is negative where char is signed, so it widens to FFFFFFE9. Code that compares
    // such text with U+00E9 finds no match.
    EXPECT_EQ(static_cast<unsigned>(wide[0]), 0xFFFFFFE9);
    EXPECT_EQ(Str(narrow), "\xE9");

    MemoryStream stream;
    WriteStringW(stream, L"A\x8000");
    stream.Seek(0, IIOStream::SEEK_BEGIN);
    // Two units of two bytes make 4. The unit 8000 also comes back sign-extended.
    EXPECT_EQ(ReadStringW(stream, wide, 5), 4);
    EXPECT_EQ(Str(wide), L"A\xFFFF8000");
}

TEST(Text16, ConvertsMarkedAndPlainBytes) {
    for (const char* hex : {"4142", "FFFE41004200", "FEFF00410042"}) {
        const std::string bytes = FromHex(hex);
        // Filled with nines so that a missing terminator shows: the required size of 3 counts two
        // letters and the closing zero.
        unsigned short units[3] = {9, 9, 9};
        ASSERT_EQ(GetRequiredUnicodeSize(bytes.data(), bytes.size()), 3);
        ConvertToUnicode(bytes.data(), bytes.size(), units);
        wchar_t text[4] = {};
        U16toCString(units, text, 3);
        EXPECT_STREQ(text, L"AB") << hex;
    }
}

TEST(Text16, FindsLines) {
    const char16_t text[] = u"one\r\n\rlast";
    int length = 0;
    EXPECT_EQ(GetUnicodeLine(text, 10, 3, &length), text + 6);
    EXPECT_EQ(length, 4);
    EXPECT_EQ(GetUnicodeLineLength(text, 10, 1), 3);
    EXPECT_EQ(GetUnicodeLineLength(text, 10, 2), 0);
    EXPECT_EQ(GetUnicodeLine(text, 10, 4, nullptr), nullptr);
    EXPECT_EQ(GetUnicodeLine(text, 10, 0, nullptr), nullptr);
}

}  // namespace
