/*
 * Converts text to and from its escaped form, with one table serving both directions. Decoding
 * takes one character at a time: a named entity first, then a numeric reference, then the
 * character as it stands. What has been decoded is not scanned again in the same call, so
 * "&amp;lt;" gives "&lt;".
 */
#include "framework/xml/XMLString.h"

#include <algorithm>
#include <array>
#include <cwchar>

#include "framework/core/Format.h"
#include "framework/core/StringUtil.h"

namespace QLX {
namespace {

struct Entity {
    const wchar_t* text;
    wchar_t character;
};

constexpr std::array<Entity, 5> kEntities{
    {{L"&gt;", L'>'}, {L"&lt;", L'<'}, {L"&amp;", L'&'}, {L"&apos;", L'\''}, {L"&quot;", L'"'}}};

/// Moves `text` past `prefix` if it starts with that.
bool Skip(const wchar_t*& text, const wchar_t* prefix) {
    const size_t length = std::wcslen(prefix);
    if (std::wcsncmp(text, prefix, length) != 0) return false;
    text += length;
    return true;
}

// Works on a copy of the cursor, so a refused reference leaves `text` where it was. "&#x41;"
// collects "x41" and reads 41 as hexadecimal, giving 'A'; the x counts as one of the five
// characters.
bool TakeNumericReference(const wchar_t*& text, wchar_t& character) {
    constexpr int kLongestNumber = 5;
    const wchar_t* cursor = text;
    if (!Skip(cursor, L"&#")) return false;

    // One element longer than the longest number and zeroed, so the digits are always terminated.
    std::array<wchar_t, kLongestNumber + 1> number{};
    int length = 0;
    while (length < kLongestNumber && *cursor && *cursor != L';') number[length++] = *cursor++;
    // Refuses "&#;", and also "&#123456;", where a sixth digit stands in place of the semicolon.
    if (length == 0 || !Skip(cursor, L";")) return false;

    const bool hexadecimal = number[0] == L'x' || number[0] == L'X';
    character = hexadecimal ? static_cast<wchar_t>(wtoh(&number[1])) : wtoi(number.data());
    text = cursor;
    return true;
}

wchar_t TakeCharacter(const wchar_t*& text) {
    if (*text != L'&') return *text++;
    for (const Entity& entity : kEntities) {
        if (Skip(text, entity.text)) return entity.character;
    }
    wchar_t character = 0;
    return TakeNumericReference(text, character) ? character : *text++;
}

}  // namespace

CString<wchar_t> DecodeXMLString(const wchar_t* text) {
    CString<wchar_t> decoded;
    while (text && *text) decoded += TakeCharacter(text);
    return decoded;
}

CString<wchar_t> EncodeXMLString(const wchar_t* text) {
    CString<wchar_t> encoded;
    for (; text && *text; ++text) {
        const auto entity = std::find_if(kEntities.begin(), kEntities.end(),
                                         [text](const Entity& e) { return e.character == *text; });
        if (entity == kEntities.end()) {
            encoded += *text;
        } else {
            encoded += entity->text;
        }
    }
    return encoded;
}

}  // namespace QLX
