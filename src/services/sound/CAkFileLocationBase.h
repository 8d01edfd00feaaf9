#pragma once

#include "framework/core/CString.h"
#include "platform/audio/Streams.h"

/// Builds the paths of sound files: base path, bank or media path, language folder, file name.
class CAkFileLocationBase {
public:
    /// A path and its terminator must fit into this many characters.
    static constexpr int kMaxPath = 260;

    /// Each refuses, as an invalid parameter, a folder that would leave no room for a file name.
    audio::Status SetBasePath(const char* path) { return SetFolder(&Folders::base, path); }
    audio::Status SetBankPath(const char* path) { return SetFolder(&Folders::bank, path); }
    audio::Status SetAudioSrcPath(const char* path) { return SetFolder(&Folders::media, path); }

    audio::Status GetFullFilePath(const char* name, const audio::FileFlags* flags,
                                  audio::OpenMode mode, QLX::CString<char>& path) const;
    /// A bank is named "<id>.bnk" and media "<id>.wem".
    audio::Status GetFullFilePath(uint32_t id, const audio::FileFlags* flags, audio::OpenMode mode,
                                  QLX::CString<char>& path) const;

private:
    struct Folders {
        QLX::CString<char> base;
        QLX::CString<char> bank;
        QLX::CString<char> media;
    };

    audio::Status SetFolder(QLX::CString<char> Folders::*folder, const char* path);

    Folders m_folders;
};
