/*
 * Opens, reads, writes and closes files for the sound engine's stream manager. Both Open overloads
 * go through OpenFile, which gets a path from m_location and a stream from the pack or the assets.
 * The stream travels in the descriptor's handle: Read and Write fetch it through StreamFor, and
 * Close gives it back to the owner that has it. Init has to come before any opening, because the
 * descriptors carry m_device.
 */
#include "services/sound/CAkDefaultIOHookBlocking.h"

using namespace QLX;
using namespace audio;

namespace {

Status StatusOf(bool succeeded) {
    return succeeded ? Status::Success : Status::Failure;
}

IIOStream::StreamAccess AccessFor(OpenMode mode) {
    if (mode == OpenMode::Read) return IIOStream::ACCESS_READ;
    return mode == OpenMode::ReadWrite ? IIOStream::ACCESS_READWRITE : IIOStream::ACCESS_WRITE;
}

/// The file's stream at the transfer's position, or null when it cannot be brought there.
IIOStream* StreamFor(const FileDesc& file, const Transfer& transfer) {
    auto* stream = static_cast<IIOStream*>(file.handle);
    // Streams are positioned with an int, so a position such as 3000000000, above 2147483647, is
    // refused rather than wrapped.
    if (!stream || !std::in_range<int>(transfer.position)) return nullptr;
    const auto position = static_cast<int>(transfer.position);
    if (stream->GetOffset() == position) return stream;
    stream->Seek(position, IIOStream::SEEK_BEGIN);
    // The offset is read back to learn whether the seek worked.
    return stream->GetOffset() == position ? stream : nullptr;
}

}  // namespace

void CAkDefaultIOHookBlocking::OpenPackFile(const char* path, const unsigned char* key,
                                            int keyLength) {
    const CriticalSection::BlockLock lock(m_lock);
    m_packOpen = m_pack.LoadFilePack(path, key, keyLength);
}

void CAkDefaultIOHookBlocking::ClosePackFile() {
    const CriticalSection::BlockLock lock(m_lock);
    m_pack.UnloadFilePack();
    m_packOpen = false;
}

Status CAkDefaultIOHookBlocking::Init(const DeviceSettings& settings, bool asyncOpen) {
    if (settings.scheduler != Scheduler::Blocking) return Status::Failure;
    m_asyncOpen = asyncOpen;
    // A resolver that is already there stays in place, and this hook then serves only as a device.
    if (!streams::GetResolver()) streams::SetResolver(this);
    m_device = streams::CreateDevice(settings, *this);
    return StatusOf(m_device != kNoDevice);
}

void CAkDefaultIOHookBlocking::Term() {
    // The resolver may be another object, so only this hook's own registration is removed.
    if (streams::GetResolver() == this) streams::SetResolver(nullptr);
    streams::DestroyDevice(std::exchange(m_device, kNoDevice));
}

template <typename NameOrId>
Status CAkDefaultIOHookBlocking::OpenFile(NameOrId which, OpenMode mode, const FileFlags* flags,
                                          bool& synchronous, FileDesc& file) {
    // When the caller allows a deferred opening and the device was set up for it, the descriptor
    // gets the device but no stream. A call with synchronous already true opens the file here.
    if (!synchronous && m_asyncOpen) {
        file = {.device = m_device};
        return Status::Success;
    }
    // Tells the caller that the opening is carried out within this call.
    synchronous = true;
    CString<char> path;
    if (m_location.GetFullFilePath(which, flags, mode, path) != Status::Success) {
        return Status::Failure;
    }

    const FileName name(path.GetString());
    const CriticalSection::BlockLock lock(m_lock);
    IIOStream* stream = m_packOpen ? OpenInPack(name, mode) : OpenInAssets(name, mode);
    if (!stream) return Status::Failure;
    file = {.size = stream->GetSize(), .handle = stream, .device = m_device};
    return Status::Success;
}

Status CAkDefaultIOHookBlocking::Open(const char* name, OpenMode mode, const FileFlags* flags,
                                      bool& synchronous, FileDesc& file) {
    return OpenFile(name, mode, flags, synchronous, file);
}

Status CAkDefaultIOHookBlocking::Open(uint32_t id, OpenMode mode, const FileFlags* flags,
                                      bool& synchronous, FileDesc& file) {
    return OpenFile(id, mode, flags, synchronous, file);
}

IIOStream* CAkDefaultIOHookBlocking::OpenInPack(const FileName& name, OpenMode mode) {
    // The pack is only read. Any other mode fails here, and the assets are not tried instead.
    return mode == OpenMode::Read ? m_pack.Open(name, IIOStream::ACCESS_READ) : nullptr;
}

IIOStream* CAkDefaultIOHookBlocking::OpenInAssets(const FileName& name, OpenMode mode) {
    auto asset = std::make_unique<AssetStream>();
    IIOStream* stream =
        mode == OpenMode::Overwrite ? asset->CreateNew(name) : asset->Open(name, AccessFor(mode));
    // The array owns the stream through a pointer, so the handle stays valid when the array grows.
    // After a failed opening the asset is freed on return.
    if (stream) m_assetStreams.Push(std::move(asset));
    return stream;
}

Status CAkDefaultIOHookBlocking::Read(FileDesc& file, void* buffer, const Transfer& transfer) {
    IIOStream* stream = StreamFor(file, transfer);
    // A short read counts as a failure. cmp_equal compares by value across signedness, so a result
    // of -1 does not match a size of 4294967295.
    return StatusOf(stream && std::cmp_equal(stream->Read(buffer, transfer.size), transfer.size));
}

Status CAkDefaultIOHookBlocking::Write(FileDesc& file, const void* data, const Transfer& transfer) {
    IIOStream* stream = StreamFor(file, transfer);
    return StatusOf(stream && std::cmp_equal(stream->Write(data, transfer.size), transfer.size));
}

Status CAkDefaultIOHookBlocking::Close(FileDesc& file) {
    auto* stream = static_cast<IIOStream*>(file.handle);
    const CriticalSection::BlockLock lock(m_lock);
    // The pack is asked whatever m_packOpen says, because the source in use may have changed since
    // this file was opened.
    if (m_pack.Close(stream)) return Status::Success;

    const int openBefore = m_assetStreams.GetCount();
    m_assetStreams.RemoveIf([&](const auto& asset) { return asset.get() == stream; });
    // Removing the entry destroys its stream. An unchanged count means that neither owner had it.
    return StatusOf(m_assetStreams.GetCount() < openBefore);
}
