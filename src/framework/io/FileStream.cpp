#include "framework/io/FileStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace QLX {
namespace {

constexpr mode_t kAnyoneMayReadAndWrite = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;

const char* PathOf(const FileName& name) {
    return name.GetFullPath().GetString();
}

bool MakeDirectoryOf(const FileName& name) {
    constexpr mode_t kAnyoneMayUse = S_IRWXU | S_IRWXG | S_IRWXO;
    const CString<char>& directory = name.GetDirectory();
    return directory.IsEmpty() || mkdir(directory.GetString(), kAnyoneMayUse) == 0 ||
           errno == EEXIST;
}

bool IsDirectory(const FileName& name) {
    struct stat status {};
    return stat(PathOf(name), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

IIOStream* FileStream::Open(const FileName& name, StreamAccess access) {
    Prepare(name, access);
    if (IsDirectory(name)) return nullptr;  // The C library would open it, with a nonsense size.
    return OpenInMode(access == ACCESS_READ ? "rb" : "rb+") ? this : nullptr;
}

IIOStream* FileStream::OpenRegularFile(const FileName& name) {
    Prepare(name, ACCESS_READ);
    return Adopt(OpenRegularDescriptor(PathOf(name), O_RDONLY), "rb") ? this : nullptr;
}

bool FileStream::Close(IIOStream* stream) {
    if (!m_file || (stream && stream != this)) return false;
    return std::fclose(m_file.release()) == 0;
}

IIOStream* FileStream::Create(const FileName& name) {
    return Open(name, ACCESS_READWRITE) ? this : CreateNew(name);
}

IIOStream* FileStream::CreateNew(const FileName& name) {
    Prepare(name, ACCESS_READWRITE);
    if (!MakeDirectoryOf(name)) return nullptr;
    OpenInMode("wb+");
    return this;
}

IIOStream* FileStream::CreateAfresh(const FileName& name) {
    Prepare(name, ACCESS_WRITE);
    if (!MakeDirectoryOf(name) || (unlink(PathOf(name)) != 0 && errno != ENOENT)) return nullptr;
    // Should anything appear at the name meanwhile, it is not this object's to write.
    const int descriptor = open(PathOf(name), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                kAnyoneMayReadAndWrite);
    return Adopt(descriptor, "wb") ? this : nullptr;
}

bool FileStream::Delete(const FileName& name) {
    return std::remove(PathOf(name)) == 0;
}

bool FileStream::Exists(const FileName& name) {
    struct stat status {};
    return stat(PathOf(name), &status) == 0;
}

bool FileStream::Rename(const FileName& from, const FileName& to) {
    return std::rename(PathOf(from), PathOf(to)) == 0;
}

bool FileStream::Link(const FileName& from, const FileName& to) {
    return link(PathOf(from), PathOf(to)) == 0;
}

bool FileStream::IsSameFile(const FileName& one, const FileName& other) {
    struct stat first {};
    struct stat second {};
    return lstat(PathOf(one), &first) == 0 && lstat(PathOf(other), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

int FileStream::Read(void* buffer, unsigned count) {
    if (!m_file || count == 0) return 0;
    return static_cast<int>(std::fread(buffer, 1, count, m_file.get()));
}

int FileStream::Write(const void* data, unsigned count) {
    if (!m_file || count == 0) return 0;
    return static_cast<int>(std::fwrite(data, 1, count, m_file.get()));
}

int FileStream::Seek(int offset, StreamSeek origin) {
    if (!m_file || std::fseek(m_file.get(), offset, ToStdioOrigin(origin)) != 0) return 0;
    return GetOffset();
}

int FileStream::GetOffset() const {
    return m_file ? ToOffset(std::ftell(m_file.get())) : 0;
}

int FileStream::GetSize() const {
    // The offset to come back to may lie past what an int holds.
    const long offset = m_file ? std::ftell(m_file.get()) : -1;
    if (offset < 0 || std::fseek(m_file.get(), 0, SEEK_END) != 0) return 0;
    const int size = GetOffset();
    std::fseek(m_file.get(), offset, SEEK_SET);
    return size;
}

bool FileStream::Flush() {
    return m_file && std::fflush(m_file.get()) == 0 && fsync(fileno(m_file.get())) == 0;
}

void FileStream::Prepare(const FileName& name, StreamAccess access) {
    m_file.reset();
    m_name = name;
    m_access = access;
}

bool FileStream::OpenInMode(const char* mode) {
    m_file.reset(std::fopen(PathOf(m_name), mode));
    return IsOpen();
}

bool FileStream::Adopt(int descriptor, const char* mode) {
    if (descriptor < 0) return false;
    m_file.reset(fdopen(descriptor, mode));
    if (!m_file) close(descriptor);
    return IsOpen();
}

int OpenRegularDescriptor(const char* path, int flags) {
    // Without O_NONBLOCK the open itself would wait on a FIFO; the test is then on what is open.
    const int descriptor = open(path, flags | O_NONBLOCK | O_CLOEXEC, kAnyoneMayReadAndWrite);
    if (descriptor < 0) return -1;
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

bool ReplaceFile(const FileName& name, std::span<const unsigned char> bytes) {
    FileName draft = name;
    draft.SetFileName(CString<char>(name.GetFileName() + ".new").GetString());

    FileStream file;
    if (!file.CreateAfresh(draft)) return false;
    const bool written =
        file.Write(bytes.data(), bytes.size()) == std::ssize(bytes) && file.Flush();
    if (file.Close(&file) && written && file.Rename(draft, name)) return true;
    const int cause = errno;
    file.Delete(draft);
    errno = cause;
    return false;
}

}  // namespace QLX
