/*
 * Runs one timed ad at a time on the shared card. Show() marks a fetched, stocked placement as the
 * one showing, Update() counts its seconds down, and Finish() records how it ended and closes the
 * card. `m_showing` is null between ads, and ShowCountdown() and Finish() may be called only while
 * it is set.
 */
#include "host/desktop/HouseAds.h"

#include <cmath>

#include "host/desktop/Card.h"

using AdService::AdState;
using AdService::AdType;

void HouseAds::Update(float dt) {
    if (!m_showing) return;
    if (!m_card.IsOpen()) return Finish(AdState::Closed);

    // The card is shown again only when the rounded-up number changes: from 4.004 to 3.988 seconds
    // it goes from 5 to 4.
    const float shownSeconds = std::ceil(m_secondsLeft);
    m_secondsLeft -= dt;
    if (m_secondsLeft <= 0) return Finish(AdState::Completed);
    if (std::ceil(m_secondsLeft) != shownSeconds) ShowCountdown();
}

void HouseAds::Fetch(AdType type, std::string_view name) {
    // A repeated fetch changes only the type and keeps the last result. Map nodes do not move, so
    // `m_showing` stays valid when others are added.
    m_placements[std::string(name)].type = type;
}

void HouseAds::Show(std::string_view name) {
    if (m_showing || GetState(name) != AdState::Ready) return;
    m_showing = &m_placements.find(name)->second;
    m_showing->result = AdState::Showing;
    m_secondsLeft = kSeconds;
    ShowCountdown();
}

AdState HouseAds::GetState(std::string_view name) const {
    const auto found = m_placements.find(name);
    if (found == m_placements.end()) return AdState::None;
    // Asked before the stock, so a change of stock does not turn a running ad into a failed one.
    if (&found->second == m_showing) return AdState::Showing;
    return IsInStock(found->second) ? AdState::Ready : AdState::Failed;
}

AdState HouseAds::GetResult(std::string_view name) const {
    const auto found = m_placements.find(name);
    return found == m_placements.end() ? AdState::None : found->second.result;
}

bool HouseAds::IsInStock(const Placement& placement) const {
    return m_stock == Stock::All ||
           (m_stock == Stock::RewardedVideos && placement.type == AdType::RewardedVideo);
}

void HouseAds::ShowCountdown() {
    const bool pays = m_showing->type == AdType::RewardedVideo;
    const int seconds = static_cast<int>(std::ceil(m_secondsLeft));
    m_card.Show({
        .title = "A WORD FROM US",
        .picture = "logo",
        .message = "Wear a helmet.\nStick the landing.\n\n" +
                   std::string(pays ? "Your cash in " : "Back in ") + std::to_string(seconds),
    });
}

void HouseAds::Finish(AdState result) {
    m_showing->result = result;
    m_showing = nullptr;
    m_card.Close();
}
