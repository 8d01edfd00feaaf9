#pragma once

#include <functional>
#include <string>

#include "support/TempDir.h"

/// The bytes of the build's own pack.
std::string ShippedPack();
/// The shipped pack, whose header counts one record fewer than its directory holds: the last is
/// that of uipack.xml.
std::string PackWithoutItsLastRecord();
/// The shipped pack, with the entry of that name moved to its end and the check that ends its
/// data spoilt, so that it no longer inflates.
std::string PackWithSpoiltEntry(const std::string& name);
/// The shipped pack, with the entry of that name cut to its first `size` bytes.
std::string PackWithEntryCut(const std::string& name, size_t size);
/// The shipped pack, with the bytes of the entry of that name changed.
std::string PackWithEntryChanged(const std::string& name,
                                 const std::function<std::string(std::string)>& change);
std::string PackWithoutEntry(const std::string& name);

/// The build's assets with another pack in place of theirs.
class AssetsWithPack {
public:
    explicit AssetsWithPack(const std::string& pack);

    std::string Path() const { return m_dir.PathOf("assets"); }
    /// A copy of the build's program beside them, which takes them for its own.
    std::string CopyOf(const std::string& program) const;

private:
    TempDir m_dir;
};
