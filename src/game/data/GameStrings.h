#pragma once

#include "framework/core/Array.h"
#include "framework/core/CString.h"
#include "framework/core/HashMap.h"
#include "framework/core/Singleton.h"

/// Every text that the player sees, by id. In a text, "#Name" stands for the text of that id.
/// A name that is unknown, or that leads back to a text that it stands in, is left as it is, and
/// so is any name past the 256th that one text expands.
class GameStrings : public QLX::Singleton<GameStrings> {
public:
    using Text = QLX::CString<wchar_t>;

    /// Stores the text without the white space around it.
    void Set(const wchar_t* id, const wchar_t* text);
    /// Stores a number for other texts to show.
    void SetNumber(const wchar_t* id, int value);

    /// The text with its variables expanded afresh, or the empty text for an unknown id. The
    /// reference lasts until the next `Set`, or the next `Get` of the same id or of a text that
    /// names it.
    const Text& Get(const wchar_t* id);
    const Text& GetSource(const wchar_t* id) const;

    /// Adds the entries of a text in which each "[id]" at the start of a line is followed by its
    /// text. "//" after white space starts a comment.
    void ParseStringsFile(const Text& file);

private:
    struct StringVar {
        Text source;
        Text expanded;
        /// Where `expanded` holds a marker that was left because it leads back to a text being
        /// expanded.
        QLX::Array<int> circular;
        bool expanding = false;
    };

    static constexpr int kBuckets = 1024;

    void ParseVar(int row);
    /// Leaves the expansion in `var.expanded`, and those of the texts it names in theirs.
    void Expand(StringVar& var, int& substitutionsLeft);
    static bool IsCircular(const StringVar& var, int marker);
    /// Puts the variable's expansion in place of the `length` characters from `marker`.
    static void Substitute(StringVar& var, int marker, int length, const StringVar& variable);
    StringVar* FindVariable(Text::View name);

    Text m_empty;
    Text m_name;  ///< Kept so that expanding allocates nothing.
    QLX::HashMap<Text, int> m_index{kBuckets};
    QLX::Array<StringVar> m_rows;
};

/// Short for `GameStrings::GetInstance()->Get(id)`.
const GameStrings::Text& GetGameString(const wchar_t* id);
