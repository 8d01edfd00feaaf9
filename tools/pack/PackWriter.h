#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/io/PackFormat.h"

namespace pack {

using Key = std::span<const unsigned char>;

/// Builds a resource pack in memory. The same entries in the same order give the same bytes.
/// Failures throw `std::runtime_error`.
class PackWriter {
public:
    /// Slashes in the name become backslashes. The game asks for names in lower case only.
    void Add(std::string name, std::string_view content);

    /// The bytes of the pack's file. `QLX::DerivePackKey()` is the key that the game uses.
    std::string Build(Key key) const;

private:
    struct Entry {
        std::string name;
        size_t size;
        std::string deflated;
    };

    std::string BuildDirectory(size_t dataOffset) const;

    std::vector<Entry> m_entries;
};

}  // namespace pack
