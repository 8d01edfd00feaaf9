#pragma once

#include "framework/core/Array.h"
#include "framework/core/CString.h"
#include "framework/core/HashMap.h"
#include "framework/core/Singleton.h"

/// Every text that the player sees, by id. In a text, "#Name" stands for the text of that id.
class GameStrings : public QLX::Singleton<GameStrings> {
public:
    using Text = QLX::CString<wchar_t>;

    /// Stores the text without the white space around it.
    void Set(const wchar_t* id, const wchar_t* text);
    /// Stores a number for other texts to show.
    void SetNumber(const wchar_t* id, int value);

    /// The text with its variables expanded afresh, or the empty text for an unknown id. The
    /// reference lasts until the next `Set`, or the next `Get` that involves the same id.
    const Text& Get(const wchar_t* id);
    const Text& GetSource(const wchar_t* id) const;

    /// Adds the entries of a text in which each "[id]" at the start of a line is followed by its
    /// text. "//" after white space starts a comment.
    void ParseStringsFile(const Text& file);

private:
    struct StringVar {
        Text source;
        Text expanded;
        bool expanding = false;
    };

    /// -1 for an unknown id.
    int FindRow(const wchar_t* id) const;
    void ParseVar(int row);

    Text m_empty;
    mutable Text m_name;
    QLX::HashMap<Text, int> m_index{1024};
    QLX::Array<StringVar> m_rows;
};

/// Short for `GameStrings::GetInstance()->Get(id)`.
const GameStrings::Text& GetGameString(const wchar_t* id);
