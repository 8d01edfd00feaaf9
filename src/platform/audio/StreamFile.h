#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/audio/Streams.h"

struct SDL_RWops;

namespace audio {

/// A file opened through the game's resolver and read through its IO hook.
class StreamFile {
public:
    /// Null when the resolver does not open it.
    static std::unique_ptr<StreamFile> Open(uint32_t id, Codec codec);
    /// Wraps the file for SDL, which owns it from then on. Null on failure.
    static SDL_RWops* HandToSdl(std::unique_ptr<StreamFile> file);

    StreamFile(IBlockingIOHook& hook, const FileDesc& desc) : m_hook(hook), m_desc(desc) {}
    ~StreamFile() { m_hook.Close(m_desc); }
    StreamFile(const StreamFile&) = delete;
    StreamFile& operator=(const StreamFile&) = delete;

    int64_t Size() const { return m_desc.size; }
    int64_t Position() const { return m_position; }
    /// Fails outside the file.
    bool Seek(int64_t position);
    /// Reads all of `buffer`, or fails.
    bool Read(std::span<uint8_t> buffer);

private:
    IBlockingIOHook& m_hook;
    FileDesc m_desc;
    int64_t m_position = 0;
};

}  // namespace audio
