// write-seeds CORPUS OUT WAV OGG: makes the fuzzers' binary seeds with the project's own writers.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bank/BankWriter.h"
#include "framework/core/Unicode.h"
#include "framework/core/UnicodeEncoder.h"
#include "framework/io/PackKey.h"
#include "framework/text/TestFont.h"
#include "framework/xml/XMLReader.h"
#include "fuzz/ModelChecks.h"
#include "fuzz/PlainPack.h"
#include "game/data/SaveState.h"
#include "pack/PackWriter.h"
#include "support/Bytes.h"

using namespace QLX;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps line ends and zero bytes as they are. A file that cannot be opened gives an
// empty string rather than an error.
std::string Read(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

// Missing parent folders are made first, so main can name a path such as pack/three-entries below
// an output folder that does not exist yet. An existing file is replaced.
void Write(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// The entries differ in length: 12 characters, none at all, and 5000 equal ones. The seed is what
// UnsealPack returns, not the sealed bytes that Build makes.
std::string PackSeed() {
    pack::PackWriter writer;
    writer.Add("resources.xml", "<Resources/>");
    writer.Add("game/empty", "");
    writer.Add("sound/long.bnk", std::string(5000, 'x'));
    return UnsealPack(writer.Build(DerivePackKey()));
}

/// A document in both byte orders of UTF-16 and UTF-32.
void WriteXmlSeeds(const fs::path& folder, const std::string& document) {
    for (const auto& [encoding, width] : {std::pair(UnicodeEncoder::ENCODING_UTF16, 2),
                                          std::pair(UnicodeEncoder::ENCODING_UTF32, 4)}) {
        MemoryStream in = StreamOf(document);
        MemoryStream out;
        UnicodeEncoder encoder;
        encoder.BeginEncode(out, encoding, static_cast<int>(document.size()));
        encoder.Encode(ReadText(in));

        std::string bytes = ContentOf(out);
        Write(folder / ("little-endian-" + std::to_string(width)), bytes);
        // The encoder's output is turned into the other byte order by reversing each unit in
        // place: with width 2, the bytes 41 00 become 00 41. The loop ends only when it lands
        // exactly on end(), so the length must be a multiple of width.
        for (auto unit = bytes.begin(); unit != bytes.end(); unit += width) {
            std::reverse(unit, unit + width);
        }
        Write(folder / ("big-endian-" + std::to_string(width)), bytes);
    }
}

std::string TooDeepXmlSeed() {
    std::string document;
    // The <= opens kMaxXMLDepth + 1 elements, one more than the limit. What follows puts text, a
    // child, two closing tags and a sibling past that point, so a parser has to deal with content
    // after it has met the limit.
    for (int depth = 0; depth <= kMaxXMLDepth; ++depth) document += "<a>";
    return document + "<b>text<c/></b></a><d/>";
}

std::string JemSeed(const std::string& collada) {
    Model model = LoadModel(L"model.dae", collada);
    model.AddDiffuse(0xFF336699);
    // Two key frames, at times 0 and 1, give the file an animation with a beginning and an end.
    for (const float time : {0.f, 1.f}) model.AddKeyFrame(1, time, Transform());
    MemoryStream file;
    model.Serialize(file);
    return ContentOf(file);
}

std::string SaveSeed() {
    // The state is reset before anything is set, so the seed holds only the progress made below.
    // Fields that the initializer leaves out take their defaults.
    SaveState state;
    state.Reset();
    state.SetUserData({.cash = 25000, .heroIndex = 3, .locationIndex = 1});
    state.ChallengeComplete(1, 2);
    state.SetTimer(TIMER_PLAY, 90);
    MemoryStream file;
    state.Serialize(file);
    return ContentOf(file);
}

// Both banks have the same five actions on four events. Event 1 carries two of them, so a reader
// must gather several actions under one event.
std::string BankSeed(const std::string& media, bool withTune) {
    using audio::Target, audio::Verb;
    constexpr audio::SoundId kEffect = 1;
    constexpr audio::SoundId kTune = 2;

    BankWriter writer;
    writer.AddEffect(kEffect, media);
    if (withTune) writer.AddTune(kTune);
    writer.AddAction({.event = 1, .verb = Verb::Play, .sound = kEffect, .volume = 0.5f});
    // Without a tune the loop falls back to the effect, so the smaller bank never refers to a
    // sound that was not added to it.
    writer.AddAction({.event = 1, .verb = Verb::Loop, .sound = withTune ? kTune : kEffect});
    writer.AddAction({.event = 2, .verb = Verb::Pause, .target = Target::Effects});
    writer.AddAction({.event = 3, .verb = Verb::Stop, .target = Target::Music, .fadeMs = 20});
    writer.AddAction({.event = 4, .verb = Verb::Mute, .target = Target::Everything});
    return writer.Serialize();
}

}  // namespace

int main(int argc, char** argv) {
    // The count is the program's own name and its four arguments.
    if (argc != 5) return EXIT_FAILURE;
    const fs::path corpus = argv[1];
    const fs::path out = argv[2];

    Write(out / "pack/three-entries", PackSeed());
    WriteXmlSeeds(out / "xml", Read(corpus / "xml/sheet.xml"));
    Write(out / "xml/too-deep", TooDeepXmlSeed());
    Write(out / "font/monospaced", TestFontFile().Bytes());
    Write(out / "jem/skinned", JemSeed(Read(corpus / "collada/skinned.dae")));
    Write(out / "save/some-progress", SaveSeed());
    Write(out / "bank/effect", BankSeed(Read(argv[3]), /*withTune=*/false));
    Write(out / "bank/effect-and-tune", BankSeed(Read(argv[4]), /*withTune=*/true));
}
