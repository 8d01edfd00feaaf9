#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <typeindex>

class Driver;

/// Watches a run for what must never happen, and counts what did. A fault is thrown as
/// `std::runtime_error`.
class Witness {
public:
    explicit Witness(Driver& driver);
    ~Witness();

    /// Fails on a GL error, and on any error in the log.
    void Check();
    /// The same after a frame, and fails when the player cannot get back to the main menu.
    void CheckFrame();
    void Count(const std::string& event) { ++m_events[event]; }

    int64_t GetFramesDrawn() const { return m_framesDrawn; }
    bool HasSeenARoundEnd() const;
    /// Lists the screens with their frames, and the events with their counts.
    void Report(std::ostream& out) const;

private:
    [[noreturn]] void Fail(const std::string& fault) const;

    Driver& m_driver;
    int64_t m_framesDrawn = 0;
    std::map<std::type_index, int64_t> m_framesByElement;
    std::map<std::string, int> m_events;
    std::string m_loggedError;
    std::type_index m_focus = typeid(void);
    double m_secondsAway = 0;  ///< From the main menu.
};
