/*
 * Declares the interface through which loading reports progress, errors and warnings, with an
 * implementation that ignores progress and keeps the other two in separate logs.
 */
#pragma once

#include "framework/core/CString.h"

namespace QLX {

/// Hears how loading goes.
class ILoadCallback {
public:
    virtual ~ILoadCallback() = default;

    // LoadResourceMain passes values from 0 to 100, the last one when it is done.
    virtual void SetLoadProgress(int percent, const char* text) = 0;
    // A report, not a stop: LoadResourceMain goes on to the next entry.
    virtual void LoadError(const char* text) = 0;
    virtual void LoadWarning(const char* text) = 0;
};

/// Collects the errors and the warnings, one to a line.
class DefaultCallback : public ILoadCallback {
public:
    void SetLoadProgress(int /*percent*/, const char* /*text*/) override {}
    void LoadError(const char* text) override { m_errors.Add(text); }
    void LoadWarning(const char* text) override { m_warnings.Add(text); }

    int GetErrorCount() const { return m_errors.count; }
    const CString<char>& GetErrorMsg() const { return m_errors.lines; }
    int GetWarningCount() const { return m_warnings.count; }
    const CString<char>& GetWarningMsg() const { return m_warnings.lines; }

private:
    struct Log {
        int count = 0;
        CString<char> lines;

        void Add(const char* text) {
            lines += text;
            lines += "\n";
            // Counted apart from the text, because a message may contain line breaks itself.
            ++count;
        }
    };

    Log m_errors;
    Log m_warnings;
};

}  // namespace QLX
