/*
 * Answers the game's Java calls with handlers that the constructor registers by method name.
 * Invoke shows a call to the observer first, then lets the base class find the handler. Ad calls
 * are passed on to the house ads, while links and shares go through Outside, with the notice
 * telling the player how a share or a failed link turned out.
 */
#include "host/desktop/DesktopController.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cctype>

#include "host/desktop/HouseAds.h"
#include "host/desktop/Notice.h"
#include "host/desktop/Outside.h"

namespace methods = AdService::methods;
using java::Call;
using java::Result;

namespace {

// A member that is missing or not a string reads as empty, so callers need only one test. The
// document must be an object, which Share checks before it calls this.
std::string TextMember(const rapidjson::Document& object, const char* name) {
    const auto member = object.FindMember(name);
    return member != object.MemberEnd() && member->value.IsString() ? member->value.GetString()
                                                                    : "";
}

}  // namespace

DesktopController::DesktopController(Outside& outside, HouseAds& ads, Notice& notice)
    : m_outside(outside), m_notice(notice) {
    DefineAds(ads);
    Define(methods::kOpenURL,
           [this](const Call& call) -> Result { return OpenLink(std::string(call.Text(0))); });
    Define(methods::kShare, [this](const Call& call) -> Result {
        Share(call.Text(0));
        return {};
    });
}

Result DesktopController::Invoke(const Call& call) {
    if (m_observer) m_observer(call);
    return InProcessBackend::Invoke(call);
}

void DesktopController::DefineAds(HouseAds& ads) {
    // The ad handlers hold a reference to the ads, which must therefore outlive this controller.
    Define(methods::kFetchAd, [&ads](const Call& call) -> Result {
        ads.Fetch(static_cast<AdService::AdType>(call.Int(0)), call.Text(1));
        return {};
    });
    Define(methods::kShowAd, [&ads](const Call& call) -> Result {
        ads.Show(call.Text(1));
        return {};
    });
    Define(methods::kGetAdState, [&ads](const Call& call) -> Result {
        return static_cast<int>(ads.GetState(call.Text(1)));
    });
    // The text is at index 0 here, while the three handlers above read it at index 1.
    Define(methods::kGetIncentiveResult, [&ads](const Call& call) -> Result {
        return static_cast<int>(ads.GetResult(call.Text(0)));
    });
}

bool DesktopController::OpenLink(const std::string& url) {
    // A refused address returns false without a notice; only a browser that fails to open is
    // reported.
    if (!IsWebAddress(url)) return false;
    if (m_outside.OpenInBrowser(url)) return true;
    m_notice.Show("No browser could be opened for\n" + url);
    return false;
}

void DesktopController::Share(std::string_view json) {
    rapidjson::Document share;
    // Text that does not parse leaves the document null, so this one test turns away broken JSON
    // as well as arrays and plain values.
    if (!share.Parse(json.data(), json.size()).IsObject()) return;

    std::string message = TextMember(share, "desc");
    if (const std::string url = TextMember(share, "url"); !url.empty()) message += " " + url;
    const std::string gif = TextMember(share, "imagePath");

    std::string report = m_outside.CopyToClipboard(message) ? "Your message is on the clipboard.\n"
                                                            : "Your message could not be copied.\n";
    // An absent or empty imagePath is reported as a GIF that was not saved.
    report += gif.empty() ? "The GIF could not be saved."
                          : "The GIF is saved as\n" + m_outside.DescribePath(gif);
    m_notice.Show(report);
}

bool IsWebAddress(std::string_view url) {
    // The parameter is unsigned because isgraph is undefined for negative values other than EOF.
    // An empty text passes this test but fails the prefix test below, which is case-sensitive.
    const bool isPrintable = std::ranges::all_of(url, [](unsigned char c) { return isgraph(c); });
    return isPrintable && (url.starts_with("http://") || url.starts_with("https://"));
}
