/*
 * Builds packs with one chosen fault each, and a folder of assets around such a pack. Most faults
 * are made by reading the shipped pack entry by entry and writing it anew with the same key, so
 * that only the chosen entry differs; the short directory is made by editing the header in place.
 * AssetsWithPack then lays the result out as the game expects it.
 */
#include "play/DamagedPack.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>

#include "framework/io/FilePackStream.h"
#include "framework/io/FileStream.h"
#include "framework/io/PackKey.h"
#include "pack/PackWriter.h"
#include "support/Bytes.h"

namespace fs = std::filesystem;
using namespace QLX;

namespace {

fs::path BuildFolder() {
    return fs::path(VERTIGAN_DRIVE).parent_path().parent_path();
}

std::string ReadEntry(FilePackStream& pack, const std::string& name) {
    IIOStream* stream = pack.Open(name.c_str(), IIOStream::ACCESS_READ);
    if (!stream) throw std::runtime_error(name + " cannot be read from the shipped pack");
    std::string bytes = ContentOf(*stream);
    pack.Close(stream);
    return bytes;
}

/// The shipped pack written anew, with the entry of that name last and its bytes given by
/// `change`; an entry that `change` gives none is left out.
std::string RewriteShippedPack(
    const std::string& name, const std::function<std::optional<std::string>(std::string)>& change) {
    // The same key opens the shipped pack and seals the new one, so the game can open the result
    // as well.
    const Array<unsigned char> key = DerivePackKey();
    FilePackStream shipped(std::make_unique<FileStream>());
    const std::string path = BuildFolder() / "assets/media.pack";
    if (!shipped.LoadFilePack(path.c_str(), key.GetData(), key.GetCount())) {
        throw std::runtime_error("the shipped pack cannot be read");
    }
    pack::PackWriter writer;
    for (int i = 0; i < shipped.GetFileCount(); ++i) {
        const std::string entry = FileName(shipped.GetFileName(i)).GetFullPath().GetString();
        if (entry != name) writer.Add(entry, ReadEntry(shipped, entry));
    }
    // The entry is read even when it is to be left out, so a name that is not in the pack throws
    // instead of giving an undamaged copy.
    if (const auto bytes = change(ReadEntry(shipped, name))) writer.Add(name, *bytes);
    return writer.Build(std::span(key.GetData(), key.GetCount()));
}

}  // namespace

std::string ShippedPack() {
    std::ifstream file(BuildFolder() / "assets/media.pack", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string PackWithoutItsLastRecord() {
    std::string pack = ShippedPack();
    uint32_t count = 0;
    char* const field = pack.data() + offsetof(PackHeader, entryCount);
    // Copied out and back with memcpy, as the field lies in a plain byte buffer with no promise of
    // alignment.
    std::memcpy(&count, field, sizeof count);
    --count;
    std::memcpy(field, &count, sizeof count);
    return pack;
}

std::string PackWithSpoiltEntry(const std::string& name) {
    // The entry is left unchanged; the rewriting serves to move it to the end, where its last byte
    // is easy to find.
    std::string bytes = RewriteShippedPack(name, [](std::string entry) { return entry; });
    // The data of the last entry end the file, with the Adler-32 of its zlib stream.
    bytes.back() ^= 1;
    return bytes;
}

std::string PackWithEntryCut(const std::string& name, size_t size) {
    // A size beyond the entry's own leaves it whole.
    return PackWithEntryChanged(name, [size](std::string entry) { return entry.substr(0, size); });
}

std::string PackWithEntryChanged(const std::string& name,
                                 const std::function<std::string(std::string)>& change) {
    return RewriteShippedPack(name, change);
}

std::string PackWithoutEntry(const std::string& name) {
    return RewriteShippedPack(name, [](const std::string&) { return std::nullopt; });
}

AssetsWithPack::AssetsWithPack(const std::string& pack) {
    m_dir.Write("assets/media.pack", pack);
    // The shaders are linked rather than copied. The pack is written first because that creates
    // the folder in which the link is placed.
    fs::create_directory_symlink(BuildFolder() / "assets/shaders", m_dir.PathOf("assets/shaders"));
}

std::string AssetsWithPack::CopyOf(const std::string& program) const {
    const fs::path copy = m_dir.PathOf("bin") / fs::path(program).filename();
    fs::create_directories(copy.parent_path());
    // Throws if the copy is already there, so a program can be copied only once for each object.
    fs::copy_file(program, copy);
    return copy;
}
