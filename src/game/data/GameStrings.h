#pragma once

#include "framework/core/Array.h"
#include "framework/core/CString.h"
#include "framework/core/HashMap.h"
#include "framework/core/Singleton.h"

/// Every text that the player sees, by id. In a text, "#Name" stands for the text of that id.
/// A name that is unknown, or that leads back to the text it stands in, is left as it is.
class GameStrings : public QLX::Singleton<GameStrings> {
public:
    using Text = QLX::CString<wchar_t>;

    /// Stores the text without the white space around it.
    void Set(const wchar_t* id, const wchar_t* text);
    /// Stores a number for other texts to show.
    void SetNumber(const wchar_t* id, int value);

    /// The text with its variables expanded afresh, or the empty text for an unknown id. The
    /// reference lasts until the next `Set`, or the next `Get` of the same id.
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

    static constexpr int kBuckets = 1024;

    void ParseVar(int row);
    void AppendExpansion(StringVar& var, Text& out, int& variablesLeft);
    StringVar* FindVariable(Text::View name);

    Text m_empty;
    Text m_name;  ///< Kept so that expanding allocates nothing.
    QLX::HashMap<Text, int> m_index{kBuckets};
    QLX::Array<StringVar> m_rows;
};

/// Short for `GameStrings::GetInstance()->Get(id)`.
const GameStrings::Text& GetGameString(const wchar_t* id);
