#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/core/CString.h"
#include "framework/core/Format.h"
#include "framework/io/MemoryStream.h"

// Bridges between the framework's bytes and the standard strings that tests compare and print.

template <typename T>
std::basic_string<T> Str(const QLX::CString<T>& text) {
    return {text.begin(), text.end()};
}

inline std::span<const unsigned char> AsBytes(std::string_view text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

inline std::string FromHex(const std::string& digits) {
    std::string bytes(digits.size() / 2, '\0');
    QLX::HexToData(digits.c_str(), bytes.data());
    return bytes;
}

/// A stream that holds `bytes` and stands at their start.
inline QLX::MemoryStream StreamOf(std::string_view bytes) {
    QLX::MemoryStream stream;
    stream.Write(bytes.data(), bytes.size());
    stream.Seek(0, QLX::IIOStream::SEEK_BEGIN);
    return stream;
}

/// All of a stream, from its start.
inline std::string ContentOf(QLX::IIOStream& stream) {
    std::string bytes(stream.GetSize(), '\0');
    stream.Seek(0, QLX::IIOStream::SEEK_BEGIN);
    bytes.resize(stream.Read(bytes.data(), bytes.size()));
    return bytes;
}
