/*
 * Opens a media file through the game's resolver and wraps it as an SDL_RWops, so that SDL can
 * read it like any other stream. SDL's callbacks find their StreamFile in data1 and turn SDL's
 * origins and item counts into absolute positions and byte counts. The position is kept in
 * StreamFile and sent with each transfer, so the hook is told where to read every time.
 */
#include "platform/audio/StreamFile.h"

#include <SDL_rwops.h>

#include <algorithm>

namespace audio {
namespace {

StreamFile* FileOf(SDL_RWops* ops) {
    return static_cast<StreamFile*>(ops->hidden.unknown.data1);
}

Sint64 SizeForSdl(SDL_RWops* ops) {
    return FileOf(ops)->Size();
}

Sint64 SeekForSdl(SDL_RWops* ops, Sint64 offset, int origin) {
    StreamFile& file = *FileOf(ops);
    if (origin == RW_SEEK_CUR) offset += file.Position();
    if (origin == RW_SEEK_END) offset += file.Size();
    return file.Seek(offset) ? offset : -1;
}

size_t ReadForSdl(SDL_RWops* ops, void* buffer, size_t itemSize, size_t maxItems) {
    if (itemSize == 0) return 0;
    StreamFile& file = *FileOf(ops);
    const auto left = static_cast<size_t>(file.Size() - file.Position());
    // StreamFile::Read is all or nothing, so the request is cut to the whole items that are left:
    // with 10 bytes left and items of 4, it reads 2 items and leaves 2 bytes.
    const size_t items = std::min(maxItems, left / itemSize);
    return file.Read({static_cast<uint8_t*>(buffer), items * itemSize}) ? items : 0;
}

size_t WriteForSdl(SDL_RWops*, const void*, size_t, size_t) {
    return 0;
}

int CloseForSdl(SDL_RWops* ops) {
    delete FileOf(ops);
    SDL_FreeRW(ops);
    return 0;
}

}  // namespace

std::unique_ptr<StreamFile> StreamFile::Open(uint32_t id, Codec codec) {
    IFileResolver* resolver = streams::GetResolver();
    if (!resolver) return nullptr;

    const FileFlags flags{.codec = codec};
    // Set on the way in, so the resolver may not put the work off and desc is ready when Open
    // returns.
    bool synchronous = true;
    FileDesc desc;
    if (resolver->Open(id, OpenMode::Read, &flags, synchronous, desc) != Status::Success) {
        return nullptr;
    }
    IBlockingIOHook* hook = streams::GetDeviceHook(desc.device);
    return hook ? std::make_unique<StreamFile>(*hook, desc) : nullptr;
}

SDL_RWops* StreamFile::HandToSdl(std::unique_ptr<StreamFile> file) {
    SDL_RWops* ops = file ? SDL_AllocRW() : nullptr;
    if (!ops) return nullptr;
    ops->size = SizeForSdl;
    ops->seek = SeekForSdl;
    ops->read = ReadForSdl;
    ops->write = WriteForSdl;
    ops->close = CloseForSdl;
    // Ownership passes last: if SDL_AllocRW fails, the unique_ptr still closes the file, and from
    // here on CloseForSdl deletes it.
    ops->hidden.unknown.data1 = file.release();
    return ops;
}

bool StreamFile::Seek(int64_t position) {
    if (position < 0 || position > Size()) return false;
    m_position = position;
    return true;
}

bool StreamFile::Read(std::span<uint8_t> buffer) {
    if (buffer.empty()) return true;
    const Transfer transfer{static_cast<uint64_t>(m_position),
                            static_cast<uint32_t>(buffer.size())};
    if (m_hook.Read(m_desc, buffer.data(), transfer) != Status::Success) return false;
    m_position += transfer.size;
    return true;
}

}  // namespace audio
