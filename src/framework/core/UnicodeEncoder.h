#pragma once

#include "framework/core/Array.h"
#include "framework/core/CString.h"
#include "framework/core/UnicodeConverters.h"

namespace QLX {

class IIOStream;

/// Reads or writes a text stream through a buffer. `ReadText` does this for a whole stream.
class UnicodeEncoder {
public:
    enum Encoding { ENCODING_UTF8, ENCODING_UTF16, ENCODING_UTF32 };

    virtual ~UnicodeEncoder() = default;

    /// Takes the encoding from the byte-order mark, UTF-8 without one, and steps over the mark.
    /// The stream must outlive the decoding.
    void BeginDecode(IIOStream& stream, int bufferSize);
    /// Appends at most `maxChars` characters, and returns how many.
    int Decode(CString<wchar_t>& text, int maxChars);

    /// Writes the byte-order mark. UTF-16 and UTF-32 are written little-endian.
    void BeginEncode(IIOStream& stream, Encoding encoding, int bufferSize);
    /// Returns how many characters reached the stream.
    int Encode(const CString<wchar_t>& text);

    Encoding GetEncoding() const { return m_encoding; }
    bool HasByteOrderMark() const { return m_hasMark; }

private:
    void Begin(IIOStream& stream, UnicodeConverter converter, int bufferSize);
    int ConvertBuffered(CString<wchar_t>& text, int maxChars);

    IIOStream* m_stream = nullptr;
    Encoding m_encoding = ENCODING_UTF8;
    bool m_hasMark = false;
    Array<unsigned char> m_buffer;
    UnicodeConverter m_converter = nullptr;
    int m_leftover = 0;  ///< Bytes at the start of the buffer that are not converted yet.
};

}  // namespace QLX
