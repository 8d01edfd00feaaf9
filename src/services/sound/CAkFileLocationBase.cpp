/*
 * Joins folders and a name or id into a path, and refuses what would exceed kMaxPath. The setters
 * go through SetFolder, and the two GetFullFilePath overloads read the folders it stored. No
 * separators are added except after the language, so the folders must bring their own trailing
 * slash.
 */
#include "services/sound/CAkFileLocationBase.h"

#include <algorithm>

#include "framework/core/StringUtil.h"

using namespace QLX;
using namespace audio;

namespace {

/// Ten digits, the extension and the terminator.
constexpr int kIdNameSize = 15;

void AppendLanguageFolder(const FileFlags& flags, CString<char>& path) {
    const char* language = streams::GetLanguage();
    if (!flags.languageSpecific || *language == '\0') return;
    path += language;
    path += '/';
}

}  // namespace

Status CAkFileLocationBase::SetFolder(CString<char> Folders::*folder, const char* path) {
    // Works on a copy, so that a refused folder leaves the stored ones as they were.
    Folders changed = m_folders;
    changed.*folder = path;
    // Adds the longer of bank and media, the current language and its slash: 200 + 40 + 11 + 1 =
    // 252 passes, 260 does not.
    const int longest = changed.base.GetLength() +
                        std::max(changed.bank.GetLength(), changed.media.GetLength()) +
                        StringLengthA(streams::GetLanguage()) + 1;
    if (longest >= kMaxPath) return Status::InvalidParameter;
    m_folders = std::move(changed);
    return Status::Success;
}

Status CAkFileLocationBase::GetFullFilePath(const char* name, const FileFlags* flags, OpenMode mode,
                                            CString<char>& path) const {
    if (!name || StringLengthA(name) >= kMaxPath) return Status::InvalidParameter;

    CString<char> folders;
    // Without flags, or when writing, the name goes directly below the base path.
    if (flags && mode == OpenMode::Read) {
        const bool isBank = flags->owner == FileOwner::Engine && flags->codec == Codec::Bank;
        if (isBank) folders = m_folders.bank;
        AppendLanguageFolder(*flags, folders);
    }
    path = m_folders.base + folders + name;
    // The folders below the base count twice against the limit.
    return path.GetLength() + folders.GetLength() < kMaxPath ? Status::Success : Status::Failure;
}

Status CAkFileLocationBase::GetFullFilePath(uint32_t id, const FileFlags* flags, OpenMode,
                                            CString<char>& path) const {
    // Flags are required, because the codec picks both the folder and the extension.
    if (!flags || flags->owner > FileOwner::External) return Status::Failure;

    const bool isBank = flags->codec == Codec::Bank;
    path = m_folders.base + (isBank ? m_folders.bank : m_folders.media);
    AppendLanguageFolder(*flags, path);
    // Folders of 245 characters just pass: 245 + 15 = 260, terminator included.
    if (path.GetLength() + kIdNameSize > kMaxPath) return Status::Failure;

    char name[kIdNameSize];
    StringPrintfA(name, sizeof name, isBank ? "%u.bnk" : "%u.wem", id);
    path += name;
    return Status::Success;
}
