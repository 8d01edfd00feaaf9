#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/java/InProcessBackend.h"

class HouseAds;
class Notice;
class Outside;

/// Answers in the place of the phone's Java controller. It has no banners, friends or pictures.
class DesktopController : public java::InProcessBackend {
public:
    using Observer = std::function<void(const java::Call&)>;

    DesktopController(Outside& outside, HouseAds& ads, Notice& notice);

    /// Told of every call, before it is answered.
    void SetObserver(Observer observer) { m_observer = std::move(observer); }
    java::Result Invoke(const java::Call& call) override;

private:
    void DefineAds(HouseAds& ads);
    bool OpenLink(const std::string& url);
    void Share(std::string_view json);

    Outside& m_outside;
    Notice& m_notice;
    Observer m_observer;
};

/// Whether the text is an http or https address, without blanks or control characters.
bool IsWebAddress(std::string_view url);
