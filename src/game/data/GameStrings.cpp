#include "game/data/GameStrings.h"

#include <algorithm>

#include "framework/core/StringUtil.h"

using namespace QLX;

namespace {

using Text = GameStrings::Text;

/// Texts that name each other several times over would otherwise grow without bound.
constexpr int kMaxVariablesInText = 256;

bool IsNameCharacter(wchar_t c) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9') ||
           c == L'_';
}

Text::View Between(const wchar_t* first, const wchar_t* last) {
    return {first, static_cast<int>(last - first)};
}

Text WithoutComments(const Text& file) {
    Text kept;
    for (int i = 0; i < file.GetLength(); ++i) {
        if (file[i] == L'/' && file[i + 1] == L'/' && (i == 0 || IsWhiteSpace(file[i - 1]))) {
            i = static_cast<int>(std::find(file.begin() + i, file.end(), L'\n') - file.begin());
        } else {
            kept += file[i];
        }
    }
    return kept;
}

/// Both finders give the text's length when there is nothing to find.
int FindEntry(const Text& text, int from) {
    for (int i = from; i < text.GetLength(); ++i) {
        if (text[i] == L'[' && (i == 0 || text[i - 1] == L'\n' || text[i - 1] == L'\r')) return i;
    }
    return text.GetLength();
}

int FindEndOfId(const Text& text, int entry) {
    for (int i = entry + 1; i < text.GetLength(); ++i) {
        if (text[i] == L']' && text[i - 1] != L'\\') return i;
    }
    return text.GetLength();
}

}  // namespace

void GameStrings::Set(const wchar_t* id, const wchar_t* text) {
    if (!m_index.Lookup(id)) {
        m_index.Insert(id, m_rows.GetCount());
        m_rows.Push();
    }
    StringVar& var = m_rows[*m_index.Lookup(id)];
    var.source = text;
    var.source.Trim();
    var.expanded = var.source;
}

void GameStrings::SetNumber(const wchar_t* id, int value) {
    wchar_t digits[sizeof "-2147483648"];
    StringPrintfW(digits, std::size(digits), L"%d", value);
    Set(id, digits);
}

const Text& GameStrings::Get(const wchar_t* id) {
    const int* row = m_index.Lookup(id);
    if (!row) return m_empty;
    ParseVar(*row);
    return m_rows[*row].expanded;
}

const Text& GameStrings::GetSource(const wchar_t* id) const {
    const int* row = m_index.Lookup(id);
    return row ? m_rows[*row].source : m_empty;
}

void GameStrings::ParseVar(int row) {
    StringVar& var = m_rows[row];
    int variablesLeft = kMaxVariablesInText;
    var.expanded.Clear();
    AppendExpansion(var, var.expanded, variablesLeft);
}

void GameStrings::AppendExpansion(StringVar& var, Text& out, int& variablesLeft) {
    var.expanding = true;
    const wchar_t* const end = var.source.end();
    for (const wchar_t* next = var.source.begin(); next != end;) {
        const wchar_t* const marker = std::find(next, end, L'#');
        out += Between(next, marker);
        if (marker == end) break;

        next = std::find_if_not(marker + 1, end, IsNameCharacter);
        StringVar* variable = FindVariable(Between(marker + 1, next));
        if (variable && !variable->expanding && variablesLeft > 0) {
            AppendExpansion(*variable, out, --variablesLeft);
        } else {
            out += Between(marker, next);
        }
    }
    var.expanding = false;
}

GameStrings::StringVar* GameStrings::FindVariable(Text::View name) {
    if (name.length == 0) return nullptr;
    m_name = name;
    const int* row = m_index.Lookup(m_name);
    return row ? &m_rows[*row] : nullptr;
}

void GameStrings::ParseStringsFile(const Text& file) {
    const Text entries = WithoutComments(file);
    for (int entry = FindEntry(entries, 0); entry < entries.GetLength();) {
        const int idEnd = FindEndOfId(entries, entry);
        const Text id = entries.SubString(entry + 1, idEnd - entry - 1);
        entry = FindEntry(entries, idEnd);
        if (idEnd == entries.GetLength()) break;

        Text text = entries.SubString(idEnd + 1, entry - idEnd - 1);
        text.Trim();
        if (!text.IsEmpty()) Set(id.GetString(), text.GetString());
    }
}

const Text& GetGameString(const wchar_t* id) {
    return GameStrings::GetInstance()->Get(id);
}
