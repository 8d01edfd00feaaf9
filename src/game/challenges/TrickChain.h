#pragma once

#include "framework/core/Array.h"
#include "game/challenges/ChainMsg.h"
#include "game/data/TrickData.h"

/// A trick as the rider landed it.
struct TrickLink {
    bool Fits(const TrickData& wanted) const;

    TrickKind type = TrickKind::Spin;
    bool back = false;
    bool perfect = false;
    int spin = 0;   ///< Degrees.
    int count = 1;  ///< How many times, in a challenge that repeats one trick.
};

/// The way through one challenge in a round: the tricks landed so far, and the line that shows it.
class TrickChain {
public:
    void Initialize(QLX::VertexBuffer* vb, const QLX::Array<TrickData>& wanted);

    /// Takes the next trick landed, and returns whether it completes the challenge. A challenge of
    /// one trick only counts; one of several is broken by a trick that does not belong.
    bool Match(const TrickLink& trick);
    void Break();

    const QLX::Array<TrickLink>& GetLinks() const { return m_links; }
    ChainMsg& GetMessage() { return m_message; }

private:
    bool IsRepetition() const { return m_wanted.GetCount() == 1; }
    const TrickData& GetNextWanted() const;
    bool Tolerates(const TrickLink& trick) const;
    bool IsComplete() const;

    QLX::Array<TrickData> m_wanted;
    ChainMsg m_message;
    QLX::Array<TrickLink> m_links;
};
