/*
 * Splits a path into directory and file name, then the file name into title and extension. The
 * setters rebuild the full path from the directory and file name, so the pieces and the whole
 * agree.
 */
#include "framework/io/FileName.h"

#include <algorithm>
#include <cstring>

namespace QLX {
namespace {

/// The position of the last character that is one of `wanted`, or -1.
int FindLast(const CString<char>& text, const char* wanted) {
    // Empty text starts at -1, which is also the answer for no match.
    int position = text.GetLength() - 1;
    while (position >= 0 && !std::strchr(wanted, text[position])) --position;
    return position;
}

}  // namespace

FileName::FileName(const char* path) : m_fullPath(path) {
    // Must come first, as the extension is taken from the file name found here.
    ExtractDirectoryAndName();
    ExtractExtension();
}

void FileName::SetDirectory(const char* directory) {
    m_directory = directory;
    // An empty directory gives -1 on both sides and gets no slash, so the path stays relative.
    if (FindLast(m_directory, "/\\") != m_directory.GetLength() - 1) m_directory += '/';
    m_fullPath = m_directory + m_fileName;
}

void FileName::SetFileName(const char* name) {
    m_fileName = name;
    m_fullPath = m_directory + m_fileName;
    ExtractExtension();
}

void FileName::ExtractExtension() {
    // The last dot counts: in "b.tar.gz" it is at 5, so the title has 5 characters and the
    // extension starts at 6.
    const int dot = FindLast(m_fileName, ".");
    const int titleLength = dot < 0 ? m_fileName.GetLength() : dot;
    m_title = m_fileName.SubString(0, titleLength);
    m_extension = m_fileName.SubString(titleLength + 1, m_fileName.GetLength());
}

void FileName::ExtractDirectoryAndName() {
    const int length = m_fullPath.GetLength();
    std::replace(m_fullPath.GetBuffer(), m_fullPath.GetBuffer() + length, '\\', '/');
    // Without a separator this is -1 + 1 = 0: the directory is empty and the whole path is the
    // file name.
    const int nameStart = FindLast(m_fullPath, "/:") + 1;
    m_directory = m_fullPath.SubString(0, nameStart);
    m_fileName = m_fullPath.SubString(nameStart, length);
}

}  // namespace QLX
