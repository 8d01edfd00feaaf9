#pragma once

#include "framework/core/CString.h"

namespace QLX {

/// Replaces the five named entities, and numeric references of up to five characters. Any other
/// ampersand stays as it is.
CString<wchar_t> DecodeXMLString(const wchar_t* text);

/// Escapes the five characters that have named entities, so that a text can stand in an attribute.
CString<wchar_t> EncodeXMLString(const wchar_t* text);

}  // namespace QLX
