#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "services/ads/AdMethods.h"

class Card;

/// Stands in for an ad network: an ad is the game's own card, shown for a few seconds.
class HouseAds {
public:
    /// Which ads there are to be had. The desktop has no other game to promote.
    enum class Stock { None, RewardedVideos, All };

    static constexpr float kSeconds = 5;

    explicit HouseAds(Card& card) : m_card(card) {}

    void SetStock(Stock stock) { m_stock = stock; }
    void Update(float dt);

    void Fetch(AdService::AdType type, std::string_view name);
    void Show(std::string_view name);
    AdService::AdState GetState(std::string_view name) const;
    /// `Completed` when the placement's last showing was watched to its end.
    AdService::AdState GetResult(std::string_view name) const;

private:
    struct Placement {
        AdService::AdType type = AdService::AdType::Banner;
        AdService::AdState result = AdService::AdState::None;
    };

    bool IsInStock(const Placement& placement) const;
    void ShowCountdown();
    void Finish(AdService::AdState result);

    Card& m_card;
    Stock m_stock = Stock::RewardedVideos;
    std::map<std::string, Placement, std::less<>> m_placements;
    Placement* m_showing = nullptr;
    float m_secondsLeft = 0;
};
