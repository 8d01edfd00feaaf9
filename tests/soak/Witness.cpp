/*
 * Hooks the engine's log and the game's analytics while a witness lives, and turns what arrives
 * into counts or a thrown fault. The log hook only stores an error's text, which the next check
 * throws. The frame check then walks the tree under the scene's input element, counting types and
 * timing the absence from the main menu.
 */
#include "soak/Witness.h"

#include <GLES2/gl2.h>
#include <cxxabi.h>

#include <cstdlib>
#include <ostream>
#include <stdexcept>

#include "app/MenuScene.h"
#include "host/drive/Driver.h"
#include "platform/engine/Log.h"
#include "soak/UITree.h"

namespace {

/// A random player finds the way back from anywhere sooner than this.
constexpr double kLongestStay = 600;

std::string NameOf(std::type_index type) {
    // The demangler allocates the name with `malloc`, so `std::free` has to release it.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name.get();
}

}  // namespace

Witness::Witness(Driver& driver) : m_driver(driver) {
    engine::SetLogSink([this](engine::LogLevel level, auto /*tag*/, std::string_view text) {
        if (level == engine::LogLevel::Error) m_loggedError = text;
    });
    driver.GetServices().analytics.SetObserver(
        [this](const std::string& name, const auto& /*params*/) { Count(name); });
}

Witness::~Witness() {
    // Both hooks captured `this`, so they must go before the object does.
    m_driver.GetServices().analytics.SetObserver({});
    engine::SetLogSink({});
}

void Witness::Check() {
    if (const GLenum error = glGetError()) Fail("GL error " + std::to_string(error));
    if (!m_loggedError.empty()) Fail(m_loggedError);
}

void Witness::CheckFrame() {
    Check();
    // Background frames add neither to the counts nor to the time away.
    if (m_driver.GetEngine().IsInBackground()) return;
    ++m_framesDrawn;

    const UIElement& focus = m_driver.GetScene().GetInputElement();
    ForEachElement(focus, [this](const UIElement& element) {
        // Two elements of one type in a tree add two for the same frame. Buttons, and types
        // derived from them, are left out.
        if (!dynamic_cast<const Button*>(&element)) ++m_framesByElement[typeid(element)];
    });
    m_focus = typeid(focus);
    // Reset before the addition, so in the menu this stays at one frame's length.
    if (m_focus == typeid(MainMenu)) m_secondsAway = 0;
    m_secondsAway += m_driver.GetFrameSeconds();
    if (m_secondsAway > kLongestStay) Fail("there is no way back to the main menu");
}

bool Witness::HasSeenARoundEnd() const {
    return m_framesByElement.contains(typeid(SummaryUI));
}

void Witness::Report(std::ostream& out) const {
    out << m_framesDrawn << " frames\n";
    for (const auto& [type, frames] : m_framesByElement) {
        out << "screen " << NameOf(type) << ' ' << frames << '\n';
    }
    for (const auto& [name, count] : m_events) out << "event " << name << ' ' << count << '\n';
}

void Witness::Fail(const std::string& fault) const {
    throw std::runtime_error("frame " + std::to_string(m_driver.GetFrame()) + ", in " +
                             NameOf(m_focus) + ": " + fault);
}
