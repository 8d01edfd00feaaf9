/*
 * Carries out the commands of a pack tool: building a pack from a folder, listing a pack's names
 * and unpacking it. `Run` passes the arguments to `Dispatch`, which takes the key option out and
 * then picks the command by its name and number of operands. Files on disk and entries of a pack
 * are read through the same stream interface, so both share one helper. Problems are thrown, and
 * `Run` alone turns them into a line of output and an exit status.
 */
#include "pack/Commands.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>

#include "framework/core/Format.h"
#include "framework/io/FilePackStream.h"
#include "framework/io/FileStream.h"
#include "framework/io/PackKey.h"
#include "pack/PackWriter.h"
#include "platform/engine/Log.h"

namespace fs = std::filesystem;
using namespace QLX;

namespace pack {
namespace {

constexpr const char* kUsage =
    "usage: vertigan-pack [--key HEX] (create DIR PACK | list PACK | extract PACK DIR)";

[[noreturn]] void Fail(const std::string& subject, const char* problem) {
    throw std::runtime_error(subject + ": " + problem);
}

// Serves plain files and pack entries alike. A stream goes back to the creator that opened it.
std::string ReadAndClose(IIOStreamCreator& source, const std::string& name) {
    IIOStream* stream = source.Open(name.c_str(), IIOStream::ACCESS_READ);
    Array<unsigned char> bytes;
    if (!stream || !ReadAll(*stream, bytes)) Fail(name, "cannot be read");
    source.Close(stream);
    return {bytes.begin(), bytes.end()};
}

/// The files under `folder` by the names the game will ask for, leaving out the pack itself.
std::map<std::string, fs::path> FindSources(const fs::path& folder, const fs::path& packPath) {
    if (!fs::is_directory(folder)) Fail(folder, "is not a folder");
    std::map<std::string, fs::path> sources;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& path = entry.path();
        // A link to a folder isn't skipped here, as the iterator wouldn't descend into it and its
        // files would be left out silently. It fails on the next line instead.
        if (entry.is_directory() && !entry.is_symlink()) continue;
        if (!entry.is_regular_file()) Fail(path, "is neither a plain file nor a plain folder");
        // The pack may lie in the folder from an earlier run. `equivalent` reports an error for a
        // missing path, hence the test for existence first.
        if (fs::exists(packPath) && fs::equivalent(path, packPath)) continue;

        CString<char> name = path.lexically_relative(folder).c_str();
        // The backslash separates folders inside a pack, so a file called "a\b" would be confused
        // with "b" in the folder "a".
        if (std::count(name.begin(), name.end(), kPackSeparator)) Fail(path, "holds a backslash");
        name.MakeLower();
        // "A.ogg" and "a.ogg" both become "a.ogg" here, and `emplace` refuses the second.
        if (!sources.emplace(name.GetString(), path).second) {
            Fail(path, "differs from another file only in case");
        }
    }
    return sources;
}

void Create(const fs::path& folder, const fs::path& packPath, Key key) {
    PackWriter writer;
    FileStream files;
    // The map is sorted by name, so the order of entries doesn't depend on the order in which the
    // file system lists them.
    for (const auto& [name, path] : FindSources(folder, packPath)) {
        writer.Add(name, ReadAndClose(files, path));
    }
    const std::string bytes = writer.Build(key);
    const std::span content(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    if (!ReplaceFile(packPath.c_str(), content)) Fail(packPath, "cannot be written");
}

/// A mounted pack, whose entries are named with slashes.
class Reader {
public:
    Reader(const fs::path& path, Key key) : m_pack(std::make_unique<FileStream>()) {
        if (!fs::is_regular_file(path)) Fail(path, "no such file");
        if (!m_pack.LoadFilePack(path.c_str(), key.data(), static_cast<int>(key.size()))) {
            Fail(path, m_pack.GetRefusal() ? m_pack.GetRefusal() : "is not a pack");
        }
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names(m_pack.GetFileCount());
        for (int i = 0; i < m_pack.GetFileCount(); ++i) {
            names[i] = FileName(m_pack.GetFileName(i)).GetFullPath().GetString();
        }
        return names;
    }

    std::string Read(const std::string& name) { return ReadAndClose(m_pack, name); }

private:
    FilePackStream m_pack;
};

void List(const fs::path& packPath, Key key, std::ostream& output) {
    // `Names` returns strings of its own, so the loop can go on after the temporary `Reader` is
    // gone. References into the pack would dangle.
    for (const std::string& name : Reader(packPath, key).Names()) output << name << '\n';
    // Output is buffered, so a failed write may show up only on the flush.
    if (!output.flush()) Fail("the list", "cannot be written");
}

/// A link that is already in the folder could lead out of it, so no name may pass through one.
bool StaysInside(const fs::path& folder, const fs::path& name) {
    // The second test refuses an empty name and one that ends in a slash.
    if (name.is_absolute() || !name.has_filename()) return false;
    fs::path reached = folder;
    for (const fs::path& component : name) {
        // `reached` grows by one component a turn: for "a/b" it tests `folder`/a and then
        // `folder`/a/b. A ".." is refused even where the path would come back inside.
        if (component == ".." || fs::is_symlink(reached /= component)) return false;
    }
    return true;
}

/// Fails unless each entry's file can stand where it goes: not where another entry, or what the
/// folder holds already, needs a folder, nor in the place of a folder.
void CheckPlaces(const fs::path& folder, const std::vector<std::string>& names) {
    std::set<fs::path> files;
    std::set<fs::path> folders;
    for (const std::string& name : names) {
        // In normal form "a/./b" needs the folder "a", so it is seen to clash with an entry called
        // "a".
        const fs::path file = fs::path(name).lexically_normal();
        // "a/." gets past `StaysInside`, since "." counts as a file name, but its normal form "a/"
        // has none.
        if (!file.has_filename()) Fail(name, "does not name a file inside the folder");
        files.insert(file);
        // For "a/b/c" this adds "a/b" and "a". The loop ends because a relative path runs out of
        // parents. An absolute one would stay at its root for ever, so `StaysInside` must have
        // refused those names before.
        for (fs::path up = file.parent_path(); !up.empty(); up = up.parent_path()) {
            folders.insert(up);
        }
    }
    for (const fs::path& file : files) {
        if (folders.contains(file))
            Fail(file, "is a file of the pack and a folder of another file");
        if (fs::is_directory(folder / file)) Fail(folder / file, "is a folder already");
    }
    for (const fs::path& inner : folders) {
        const fs::path path = folder / inner;
        if (fs::exists(path) && !fs::is_directory(path)) Fail(path, "is in the way of a folder");
    }
}

/// Writes nothing unless every entry is sound, safely named and has a place of its own.
void Extract(const fs::path& packPath, const fs::path& folder, Key key) {
    Reader reader(packPath, key);
    const std::vector<std::string> names = reader.Names();
    for (const std::string& name : names) {
        if (!StaysInside(folder, name)) Fail(name, "does not name a file inside the folder");
        // The content is dropped: this pass only proves that each entry can be read before
        // anything is written. Entries are read twice for it, but needn't all be in memory at
        // once.
        reader.Read(name);
    }
    CheckPlaces(folder, names);
    fs::create_directories(folder);
    for (const std::string& name : names) {
        const fs::path path = folder / name;
        fs::create_directories(path.parent_path());
        std::ofstream file(path, std::ios::binary);
        // The flush brings out write errors while they can still be reported. A file that couldn't
        // be opened fails here too.
        if (!(file << reader.Read(name)).flush()) Fail(path, "cannot be written");
    }
}

/// Removes "--key HEX" from the arguments. Without it, the key is the build's.
Array<unsigned char> TakeKey(std::vector<std::string>& arguments) {
    const auto option = std::find(arguments.begin(), arguments.end(), "--key");
    if (option == arguments.end()) return DerivePackKey();

    // A "--key" at the very end has no value and is treated as an empty one, which fails below.
    // The digits are copied because `erase` invalidates `option`.
    const std::string hex = option + 1 == arguments.end() ? "" : option[1];
    const bool allDigits = hex.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    if (hex.empty() || hex.size() % 2 != 0 || !allDigits) {
        Fail("--key", "needs pairs of hexadecimal digits");
    }
    arguments.erase(option, option + 2);
    Array<unsigned char> key;
    // Two digits make one byte, so "0aff" gives a key of two bytes.
    key.Resize(static_cast<int>(hex.size() / 2));
    HexToData(hex.c_str(), key.GetData());
    return key;
}

void Dispatch(std::vector<std::string>& arguments, std::ostream& output) {
    const Array<unsigned char> key = TakeKey(arguments);
    // The command itself isn't an operand: "create DIR PACK" is three arguments and matches
    // `is("create", 2)`. As the key option is already gone, it may stand anywhere on the command
    // line.
    const auto is = [&arguments](const char* command, size_t operands) {
        return arguments.size() == operands + 1 && arguments[0] == command;
    };
    if (is("create", 2)) return Create(arguments[1], arguments[2], key);
    if (is("list", 1)) return List(arguments[1], key, output);
    if (is("extract", 2)) return Extract(arguments[1], arguments[2], key);
    throw std::runtime_error(kUsage);
}

/// Holds the first warning that the framework logs, such as why a pack's entry cannot be read,
/// so that the tool can say it in its own single line.
class HeldWarning {
public:
    HeldWarning() {
        // The sink keeps a pointer to this object. That is why the destructor has to take it out
        // again and why copying is forbidden: a copy's destructor would remove the sink while the
        // first object still needs it.
        engine::SetLogSink([this](engine::LogLevel level, std::string_view, std::string_view text) {
            if (level >= engine::LogLevel::Warning && m_text.empty()) m_text = text;
        });
    }
    ~HeldWarning() { engine::SetLogSink({}); }
    HeldWarning(const HeldWarning&) = delete;
    HeldWarning& operator=(const HeldWarning&) = delete;

    const std::string& GetText() const { return m_text; }

private:
    std::string m_text;
};

}  // namespace

int Run(std::vector<std::string> arguments, std::ostream& output, std::ostream& errors) {
    // Stands outside the `try` so that it is listening before the command starts and its text is
    // still there in the handler.
    const HeldWarning warning;
    try {
        Dispatch(arguments, output);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        // The message may quote a name from a stranger's pack.
        std::string line = warning.GetText().empty() ? failure.what() : warning.GetText();
        // A line break in a name would split the message, so control characters become '?'. Taking
        // the character as unsigned keeps the bytes of UTF-8 text, which could otherwise be
        // negative and count as less than a space.
        std::replace_if(
            line.begin(), line.end(), [](unsigned char c) { return c < ' '; }, '?');
        errors << "vertigan-pack: " << line << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace pack
