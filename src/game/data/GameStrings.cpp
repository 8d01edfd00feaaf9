#include "game/data/GameStrings.h"

#include <algorithm>

#include "framework/core/StringUtil.h"

using namespace QLX;

namespace {

using Text = GameStrings::Text;

/// For one text and all that it names: texts that name each other several times over, or in a
/// circle, would otherwise grow without bound.
constexpr int kMaxSubstitutions = 256;

bool IsNameCharacter(wchar_t c) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9') ||
           c == L'_';
}

/// The name that follows the marker at `marker`; it may be empty.
Text::View ReadName(const Text& text, int marker) {
    const wchar_t* const name = text.begin() + marker + 1;
    return {name, static_cast<int>(std::find_if_not(name, text.end(), IsNameCharacter) - name)};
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
    int substitutionsLeft = kMaxSubstitutions;
    Expand(m_rows[row], substitutionsLeft);
}

// The search goes on one character past each marker, which puts it inside what replaced the
// marker: a marker that came with the inserted text is looked at again, unless it was left there
// to stop a cycle.
void GameStrings::Expand(StringVar& var, int& substitutionsLeft) {
    var.expanding = true;
    var.expanded = var.source;
    var.circular.RemoveAll();
    for (int search = 0; search < var.expanded.GetLength();) {
        const int marker = var.expanded.IndexOf(search, L"#");
        if (marker < 0) break;
        search = marker + 1;

        const Text::View name = ReadName(var.expanded, marker);
        StringVar* variable = FindVariable(name);
        if (!variable || substitutionsLeft == 0 || IsCircular(var, marker)) continue;
        if (variable->expanding) {
            var.circular.Push(marker);
            continue;
        }
        --substitutionsLeft;
        Expand(*variable, substitutionsLeft);
        Substitute(var, marker, name.length + 1, *variable);
    }
    var.expanding = false;
}

bool GameStrings::IsCircular(const StringVar& var, int marker) {
    return std::find(var.circular.begin(), var.circular.end(), marker) != var.circular.end();
}

void GameStrings::Substitute(StringVar& var, int marker, int length, const StringVar& variable) {
    // Allocates only to grow.
    var.expanded.Remove(marker, length);
    var.expanded.Insert(marker, variable.expanded.GetString());
    const int growth = variable.expanded.GetLength() - length;
    for (int& at : var.circular) {
        if (at > marker) at += growth;
    }
    for (const int at : variable.circular) var.circular.Push(marker + at);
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
