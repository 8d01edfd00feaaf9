/*
 * Keeps one TrickChain for each challenge of the location, at the challenge's own index, so the
 * index that finds a chain also finds its record in SaveState. Start builds the chains, which
 * landed tricks then advance through Match. BreakChains resets them all, while Simulate and Render
 * drive the message that each chain owns.
 */
#include "game/challenges/ChallengeTracker.h"

#include "game/data/GameData.h"
#include "game/data/SaveState.h"

using namespace QLX;

namespace {

constexpr float kLineHeight = 38;

}  // namespace

void ChallengeTracker::Start(VertexBuffer* vb, int location) {
    m_location = location;
    m_chains.RemoveAll();
    m_chains.EnsureCapacity(SaveState::kMaxChallenges);
    const GameData& data = *GameData::GetInstance();
    for (int i = 0; i < data.GetChallengeCount(location); ++i) {
        m_chains.Push().Initialize(vb, data.GetChallenge(location, i)->tricks);
    }
}

void ChallengeTracker::Match(const TrickLink& trick) {
    SaveState& save = *SaveState::GetInstance();
    for (int i = 0; i < m_chains.GetCount(); ++i) {
        // The record is asked first, so the chain of a completed challenge takes no more tricks
        // and cannot be counted twice.
        if (save.IsChallengeComplete(m_location, i) || !m_chains[i].Match(trick)) continue;
        save.ChallengeComplete(m_location, i);
        save.EditRoundData([](RoundData& round) { ++round.challengesCompleted; });
    }
}

void ChallengeTracker::BreakChains() {
    for (TrickChain& chain : m_chains) chain.Break();
}

void ChallengeTracker::Simulate(float dt) {
    for (TrickChain& chain : m_chains) chain.GetMessage().Simulate(dt);
}

void ChallengeTracker::Render(Renderer& renderer, Vec3 lowest) {
    for (TrickChain& chain : m_chains) {
        ChainMsg& message = chain.GetMessage();
        message.SetPos(lowest);
        message.Render(renderer);
        // An inactive message takes up no room: if only the first and third are active, the third
        // is placed at y - 38.
        if (message.IsActive()) lowest.y -= kLineHeight;
    }
}
