/*
 * Matches landed tricks against a challenge's wanted list and mirrors the progress in the message
 * line. m_links holds the part done so far, so its length is also the index of the next wanted
 * trick, except in a challenge of one trick, which counts up a single link. Completing or breaking
 * the chain empties m_links, so the next trick starts from the beginning.
 */
#include "game/challenges/TrickChain.h"

#include "game/data/GameData.h"

using namespace QLX;

bool TrickLink::Fits(const TrickData& wanted) const {
    // A wanted spin of 0 accepts any spin, while 360 accepts exactly 360 and not 720.
    return wanted.type == type && wanted.back == back && (perfect || !wanted.perfect) &&
           (wanted.spin == 0 || wanted.spin == spin);
}

void TrickChain::Initialize(VertexBuffer* vb, const Array<TrickData>& wanted) {
    m_wanted = wanted;
    m_links.RemoveAll();
    m_links.EnsureCapacity(wanted.GetCount());

    m_message.Initialize(vb);
    CString<wchar_t> description;
    for (const TrickData& trick : wanted) {
        FormatTrickDesc(trick, false, description);
        m_message.AddLink(description.GetString(), trick.count);
    }
}

bool TrickChain::Match(const TrickLink& trick) {
    if (m_wanted.IsEmpty()) return false;
    if (!trick.Fits(GetNextWanted())) {
        // The trick that breaks the chain is not tried again as its new first link.
        if (!Tolerates(trick)) Break();
        return false;
    }

    if (IsRepetition() && !m_links.IsEmpty()) {
        ++m_links.Last().count;
    } else {
        m_links.Push(trick);
    }
    m_message.ActivateLink(m_links.GetCount() - 1, m_links.Last().count);
    if (!IsComplete()) return false;

    m_message.Complete();
    m_links.RemoveAll();
    return true;
}

void TrickChain::Break() {
    m_message.Kill();
    m_links.RemoveAll();
}

const TrickData& TrickChain::GetNextWanted() const {
    return m_wanted[IsRepetition() ? 0 : m_links.GetCount()];
}

bool TrickChain::Tolerates(const TrickLink& trick) const {
    // With one link landed, landing the first trick again keeps the chain but adds no link.
    const bool repeatsFirst = m_links.GetCount() == 1 && trick.Fits(m_wanted[0]);
    const bool leadsIntoBackTrick = GetNextWanted().back && trick.type == TrickKind::Fakie;
    return IsRepetition() || repeatsFirst || leadsIntoBackTrick;
}

bool TrickChain::IsComplete() const {
    // Match adds a link before it asks, so m_links[0] exists here.
    if (IsRepetition()) return m_links[0].count >= m_wanted[0].count;
    return m_links.GetCount() == m_wanted.GetCount();
}
