/*
 * Moves text between a byte stream and wide strings through one buffer. BeginDecode or BeginEncode
 * must come first: each chooses a converter and hands it to Begin, which resets the state that
 * Decode or Encode then works on. Decoding adds stream bytes behind those left over, and
 * ConvertBuffered turns them into characters and keeps the rest. Both directions share the stream,
 * converter and buffer, so an object does one of them at a time.
 */
#include "framework/core/UnicodeEncoder.h"

#include <algorithm>
#include <array>

#include "framework/io/IIOStream.h"

namespace QLX {
namespace {

// Wide strings are passed to the converters as raw UTF-32 bytes, which holds only if a wchar_t has
// four.
constexpr int kCharSize = sizeof(wchar_t);
static_assert(kCharSize == sizeof(char32_t), "wide text is UTF-32");

/// Encoding needs room for one character of any encoding.
constexpr int kSmallestBuffer = 4;
constexpr int kLongestMark = 4;

struct Format {
    std::array<unsigned char, kLongestMark> mark;
    int markLength;
    UnicodeEncoder::Encoding encoding;
    // A reference, because the converter's value is defined in another file and cannot be read in
    // a constant expression.
    const UnicodeConverter& decoder;
};

/// In the order of detection, which also puts first the format written for each encoding.
constexpr std::array<Format, 6> kFormats{{
    {{0xFF, 0xFE, 0x00, 0x00}, 4, UnicodeEncoder::ENCODING_UTF32, DecodeUTF32LE_UTF32},
    {{0xFF, 0xFE}, 2, UnicodeEncoder::ENCODING_UTF16, DecodeUTF16LE_UTF32},
    {{0x00, 0x00, 0xFE, 0xFF}, 4, UnicodeEncoder::ENCODING_UTF32, DecodeUTF32BE_UTF32},
    {{0xFE, 0xFF}, 2, UnicodeEncoder::ENCODING_UTF16, DecodeUTF16BE_UTF32},
    {{0xEF, 0xBB, 0xBF}, 3, UnicodeEncoder::ENCODING_UTF8, DecodeUTF8_UTF32},
    {{}, 0, UnicodeEncoder::ENCODING_UTF8, DecodeUTF8_UTF32},
}};

// FF FE 00 00 has to be tried before FF FE, its own beginning. The last format has an empty mark
// and fits everything, so the search always finds one.
const Format& DetectFormat(const unsigned char* start, int length) {
    return *std::find_if(kFormats.begin(), kFormats.end(), [=](const Format& format) {
        // The length counts because the unread rest of the array is 0. Without it, a stream of
        // just FF FE would pass for UTF-32.
        return format.markLength <= length &&
               std::equal(start, start + format.markLength, format.mark.begin());
    });
}

UnicodeConverter EncoderFor(UnicodeEncoder::Encoding encoding) {
    if (encoding == UnicodeEncoder::ENCODING_UTF8) return DecodeUTF32_UTF8;
    return encoding == UnicodeEncoder::ENCODING_UTF16 ? DecodeUTF32_UTF16 : DecodeUTF32_UTF32;
}

}  // namespace

void UnicodeEncoder::BeginDecode(IIOStream& stream, int bufferSize) {
    std::array<unsigned char, kLongestMark> start{};
    const int length = stream.Read(start.data(), start.size());
    // With no stream set, Decode returns 0 at once.
    if (length <= 0) {
        m_stream = nullptr;
        return;
    }
    const Format& format = DetectFormat(start.data(), length);
    // Goes back over what was read past the mark: four bytes read and a mark of three give -1.
    stream.Seek(format.markLength - length, IIOStream::SEEK_CURRENT);
    m_encoding = format.encoding;
    m_hasMark = format.markLength > 0;
    Begin(stream, format.decoder, bufferSize);
}

int UnicodeEncoder::Decode(CString<wchar_t>& text, int maxChars) {
    int appended = 0;
    while (m_stream && appended < maxChars) {
        const int read =
            m_stream->Read(m_buffer.GetData() + m_leftover, m_buffer.GetCount() - m_leftover);
        m_leftover += read;
        const int converted = ConvertBuffered(text, maxChars - appended);
        appended += converted;
        // Reading nothing is not the end by itself, as a full buffer leaves no room to read into.
        // Only when nothing is converted either can the loop get no further.
        if (read == 0 && converted == 0) {
            m_leftover = 0;  // A cut sequence, or whatever follows a NUL.
            break;
        }
    }
    return appended;
}

void UnicodeEncoder::BeginEncode(IIOStream& stream, Encoding encoding, int bufferSize) {
    const Format& format = *std::find_if(kFormats.begin(), kFormats.end(),
                                         [=](const Format& f) { return f.encoding == encoding; });
    stream.Write(format.mark.data(), format.markLength);
    m_encoding = encoding;
    m_hasMark = true;
    Begin(stream, EncoderFor(encoding), bufferSize);
}

int UnicodeEncoder::Encode(const CString<wchar_t>& text) {
    int done = 0;
    while (m_stream && done < text.GetLength()) {
        // No character takes more than four bytes in any encoding, so a quarter of the buffer's
        // size in characters is sure to fit. A buffer of 100 bytes takes 25.
        const int chunk = std::min(text.GetLength() - done, m_buffer.GetCount() / kCharSize);
        int used = 0;
        int written = 0;
        m_converter(reinterpret_cast<const unsigned char*>(text.GetString() + done),
                    chunk * kCharSize, m_buffer.GetData(), m_buffer.GetCount(), used, written);
        // A chunk that the stream takes only in part is not counted as done.
        if (used < kCharSize || m_stream->Write(m_buffer.GetData(), written) != written) break;
        done += used / kCharSize;
    }
    return done;
}

void UnicodeEncoder::Begin(IIOStream& stream, UnicodeConverter converter, int bufferSize) {
    m_stream = &stream;
    m_converter = converter;
    // The buffer never shrinks when the object is used again.
    m_buffer.Resize(std::max({m_buffer.GetCount(), bufferSize, kSmallestBuffer}));
    m_leftover = 0;
}

int UnicodeEncoder::ConvertBuffered(CString<wchar_t>& text, int maxChars) {
    const int length = text.GetLength();
    const int room = std::min(maxChars, m_leftover);  // No character is shorter than a byte.
    if (room == 0) return 0;
    // The converter writes straight into the string, so it is first made long enough and then cut.
    // The five bytes 68 E2 82 AC 6C make room for five characters, of which three remain.
    text.SetLength(length + room);

    int used = 0;
    int written = 0;
    unsigned char* const bytes = m_buffer.GetData();
    m_converter(bytes, m_leftover, reinterpret_cast<unsigned char*>(text.GetBuffer() + length),
                room * kCharSize, used, written);
    text.SetLength(length + written / kCharSize);

    // The ranges may overlap, which std::copy allows when moving towards the front, but not onto
    // the same place.
    if (used > 0) std::copy(bytes + used, bytes + m_leftover, bytes);
    m_leftover -= used;
    return written / kCharSize;
}

}  // namespace QLX
