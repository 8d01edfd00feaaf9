#pragma once

#include "framework/core/CString.h"

namespace QLX {

/// A path and its pieces: "a/b.tar.gz" is directory "a/", title "b.tar" and extension "gz".
class FileName {
public:
    FileName() = default;
    /// Backslashes become slashes. The directory ends at the last slash or colon.
    FileName(const char* path);

    /// Adds a closing slash when the directory lacks one.
    void SetDirectory(const char* directory);
    void SetFileName(const char* name);

    /// Splits the file name into title and extension.
    void ExtractExtension();
    /// Splits the full path into directory and file name.
    void ExtractDirectoryAndName();

    const CString<char>& GetFullPath() const { return m_fullPath; }
    const CString<char>& GetDirectory() const { return m_directory; }
    const CString<char>& GetFileName() const { return m_fileName; }
    const CString<char>& GetExtension() const { return m_extension; }
    const CString<char>& GetTitle() const { return m_title; }

private:
    CString<char> m_fullPath;
    CString<char> m_directory;
    CString<char> m_fileName;
    CString<char> m_extension;
    CString<char> m_title;
};

}  // namespace QLX
