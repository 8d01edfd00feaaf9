/*
 * Moves texts between streams, narrow strings and wide strings. `ReadText` and the `ConvertToUTF`
 * family decode a whole stream through `UnicodeEncoder`, and the latter then encode and write it
 * one character at a time. `WriteStringW`, `WriteStringA` and their readers only change the width
 * of characters, so the reader has to know the format and the count.
 */
#include "framework/core/Unicode.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "framework/core/StringUtil.h"
#include "framework/core/UnicodeEncoder.h"
#include "framework/io/IIOStream.h"

namespace QLX {
namespace {

constexpr int kBufferSize = 16 * 1024;

/// As `ReadText`, but without a mark each byte is a character.
CString<wchar_t> ReadMarkedOrPlainText(IIOStream& stream) {
    UnicodeEncoder decoder;
    decoder.BeginDecode(stream, kBufferSize);
    CString<wchar_t> text;
    if (decoder.HasByteOrderMark()) {
        decoder.Decode(text, INT_MAX);
    } else {
        // The byte is unsigned, so 0xE9 becomes U+00E9, whereas `ConvertAtoW` extends the sign.
        for (unsigned char byte = 0; ReadValue(stream, byte);) text += static_cast<wchar_t>(byte);
    }
    return text;
}

bool ConvertStream(IIOStream* in, IIOStream* out, UnicodeConverter encode) {
    if (!in || !out) return false;
    for (const wchar_t c : ReadMarkedOrPlainText(*in)) {
        // Each `wchar_t` is handed over as one UTF-32 character, so it must be 4 bytes wide. That
        // is also enough room for the result, since UTF-16 needs at most two units for a
        // character.
        unsigned char encoded[sizeof c];
        int used = 0;
        int size = 0;
        encode(reinterpret_cast<const unsigned char*>(&c), sizeof c, encoded, sizeof c, used, size);
        // After a short write the characters already written stay in `out`.
        if (out->Write(encoded, size) != size) return false;
    }
    return true;
}

}  // namespace

void ConvertAtoW(const CString<char>& narrow, CString<wchar_t>& wide) {
    wide.SetLength(narrow.GetLength());
    std::transform(narrow.begin(), narrow.end(), wide.GetBuffer(), Widen);
}

void ConvertWtoA(const CString<wchar_t>& wide, CString<char>& narrow) {
    narrow.SetLength(wide.GetLength());
    // Keeping the low byte undoes `ConvertAtoW` for each byte value, but U+0141 turns into 0x41,
    // the letter A.
    std::transform(wide.begin(), wide.end(), narrow.GetBuffer(),
                   [](wchar_t c) { return static_cast<char>(c); });
}

CString<wchar_t> ReadText(IIOStream& stream) {
    UnicodeEncoder decoder;
    decoder.BeginDecode(stream, kBufferSize);
    CString<wchar_t> text;
    decoder.Decode(text, INT_MAX);
    return text;
}

void WriteStringW(IIOStream& stream, const CString<wchar_t>& text) {
    // The cast keeps the low 16 bits and makes no surrogate pairs: U+1F600 is written as 0xF600.
    for (const wchar_t c : text) WriteValue(stream, static_cast<char16_t>(c));
}

void WriteStringA(IIOStream& stream, const CString<char>& text) {
    if (!text.IsEmpty()) stream.Write(text.GetString(), text.GetLength());
}

int ReadStringW(IIOStream& stream, CString<wchar_t>& text, int count) {
    // Returns before the text is cleared, so a count below 1 leaves the old text in place.
    if (count < 1) return 0;
    text.Clear();
    int16_t unit = 0;  // Signed, so that units widen as bytes do.
    while (text.GetLength() < count && ReadValue(stream, unit)) text += static_cast<wchar_t>(unit);
    // `count` is in characters but the result in bytes: 3 characters return 6.
    return text.GetLength() * static_cast<int>(sizeof unit);
}

int ReadStringA(IIOStream& stream, CString<char>& text, int count) {
    if (count < 1) return 0;
    // Limited to what the stream still holds, so that a large `count` reserves no needless room:
    // with 10 bytes left, 100 becomes 10.
    text.SetLength(std::clamp(stream.GetSize() - stream.GetOffset(), 0, count));
    // Trims the text to the bytes that were really read.
    text.SetLength(stream.Read(text.GetBuffer(), text.GetLength()));
    return text.GetLength();
}

void WriteBOM_UTF16(IIOStream& stream) {
    WriteValue(stream, GetBOM_UTF16());
}

void WriteBOM_UTF32(IIOStream& stream) {
    WriteValue(stream, GetBOM_UTF32());
}

bool ConvertToUTF(IIOStream* in, IIOStream* out) {
    return ConvertToUTF32(in, out);
}

bool ConvertToUTF32(IIOStream* in, IIOStream* out) {
    return ConvertStream(in, out, DecodeUTF32_UTF32);
}

bool ConvertToUTF16(IIOStream* in, IIOStream* out) {
    return ConvertStream(in, out, DecodeUTF32_UTF16);
}

}  // namespace QLX
