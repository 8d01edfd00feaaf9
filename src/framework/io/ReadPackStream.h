#pragma once

#include "framework/io/FilePackStream.h"

namespace QLX {

/// One open entry of a pack. Its reader makes it in `Open` and deletes it in `Close`.
class ReadPackStream : public IIOStream {
public:
    explicit ReadPackStream(FilePackStream::PackedFile& entry);
    /// The last stream of an entry frees the unpacked bytes.
    ~ReadPackStream() override;
    ReadPackStream(const ReadPackStream&) = delete;
    ReadPackStream& operator=(const ReadPackStream&) = delete;

    const FileName& GetName() const override { return m_name; }
    int Read(void* buffer, unsigned count) override;
    int Write(const void*, unsigned) override { return 0; }
    /// The offset is clamped to the entry.
    int Seek(int offset, StreamSeek origin) override;
    int GetOffset() const override { return m_offset; }
    int GetSize() const override { return m_entry.data.GetCount(); }
    bool IsReadable() const override { return true; }
    bool IsWritable() const override { return false; }
    bool IsOpen() const override { return true; }

private:
    FilePackStream::PackedFile& m_entry;
    FileName m_name;
    int m_offset = 0;
};

}  // namespace QLX
