/*
 * Runs one input through the text converters, the stream transcoders, the XML parser and the two
 * resource readers, in that order. The raw bytes go to every stage, so a file that is not XML
 * still exercises the decoding. Two properties are checked with Require: converters keep within
 * their buffers, and escaping a text can be undone. The other results are dropped, since those
 * calls only have to finish.
 */
#include "framework/core/Unicode.h"
#include "framework/core/UnicodeEncoder.h"
#include "framework/resources/ResourceScript.h"
#include "framework/resources/TexturePacker.h"
#include "framework/xml/XMLParser.h"
#include "framework/xml/XMLString.h"
#include "fuzz/Harness.h"
#include "support/Bytes.h"

using namespace QLX;

namespace {

using Text = CString<wchar_t>;

/// Through a buffer so small that its end keeps falling inside a character.
Text DecodeInPieces(std::string_view file) {
    // 13 is a multiple of neither 2 nor 4: it holds six UTF-16 units and one odd byte, or three
    // UTF-32 units and one odd byte. The decoder must carry that remainder over to the next
    // filling.
    constexpr int kBufferSize = 13;
    constexpr int kPieceLength = 5;
    MemoryStream stream = StreamOf(file);
    UnicodeEncoder decoder;
    decoder.BeginDecode(stream, kBufferSize);
    Text text;
    while (decoder.Decode(text, kPieceLength) > 0) continue;
    return text;
}

void RunEveryConverter(std::string_view file) {
    const int size = static_cast<int>(file.size());
    for (const UnicodeConverter convert :
         {DecodeUTF8_UTF32, DecodeUTF16LE_UTF32, DecodeUTF16BE_UTF32, DecodeUTF32LE_UTF32,
          DecodeUTF32BE_UTF32, DecodeUTF8_UTF16, DecodeUTF16LE_UTF16, DecodeUTF16BE_UTF16,
          DecodeUTF32LE_UTF16, DecodeUTF32BE_UTF16, DecodeUTF32_UTF8, DecodeUTF32_UTF16,
          DecodeUTF32_UTF32, DecodeUTF16_UTF8, DecodeUTF16_UTF16, DecodeUTF16_UTF32}) {
        // Some run out of input first, and the others out of room.
        const auto out = std::make_unique<unsigned char[]>(size);
        // The output has as many bytes as the input. Four ASCII bytes would need 16 as UTF-32, so
        // that converter must stop after one character, while UTF-32 to UTF-8 shrinks and reaches
        // the end of its input.
        int used = 0;
        int written = 0;
        convert(AsBytes(file).data(), size, out.get(), size, used, written);
        Require(used <= size && written <= size, "a converter stays within its buffers");
    }
}

void Transcode(std::string_view file) {
    for (const auto convert : {ConvertToUTF16, ConvertToUTF32}) {
        MemoryStream in = StreamOf(file);
        MemoryStream out;
        convert(&in, &out);
    }

    const Text text = DecodeInPieces(file);
    for (const auto encoding : {UnicodeEncoder::ENCODING_UTF8, UnicodeEncoder::ENCODING_UTF16}) {
        constexpr int kBufferSize = 64;
        MemoryStream out;
        UnicodeEncoder encoder;
        encoder.BeginEncode(out, encoding, kBufferSize);
        encoder.Encode(text);
    }
    Require(DecodeXMLString(EncodeXMLString(text.GetString()).GetString()) == text.GetString(),
            "an escaped text decodes to itself");
}

/// The two kinds of document that the framework itself reads.
void ReadAsScript(const XMLParser& document) {
    ResourceScript script;
    // An arbitrary document need not have this path, so AddNode also gets whatever FindNode
    // returns for a missing node.
    script.AddNode(document.FindNode(L"Resources/Startup"));
    ParseTexturePackerResources(document, script);
    ParseTexturePackerFonts(document, script);
    Text written;
    script.GenerateScript(written);
}

}  // namespace

void Fuzz(std::string_view file) {
    RunEveryConverter(file);
    Transcode(file);

    MemoryStream stream = StreamOf(file);
    const XMLParser document(&stream);
    Text printed;
    // Printing a temporary copy exercises the copying too. The copy is gone before ReadAsScript
    // walks the original, so nodes wrongly shared between the two would show up there.
    XMLParser(document).Print(printed);
    ReadAsScript(document);
}
