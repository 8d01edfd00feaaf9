#pragma once

#include "framework/core/Array.h"
#include "framework/core/CString.h"

class JexDownloadCallback;

/// What the game asks of the platform. A request that a platform does not override does nothing.
class AppLayer {
public:
    using Text = QLX::CString<wchar_t>;
    using NarrowText = QLX::CString<char>;

    virtual ~AppLayer() = default;

    virtual void ShowMessage(int /*id*/, const Text& /*title*/, const Text& /*text*/,
                             const Text& /*button*/) {}
    virtual void ShowMessage(int /*id*/, const Text& /*title*/, const Text& /*text*/,
                             const QLX::Array<Text>& /*buttons*/) {}
    virtual void PlaySystemSound(int /*soundId*/) {}
    virtual void EnableAccelerometer(bool /*enable*/) {}
    /// True when the platform opened it.
    virtual bool OpenURL(const Text& /*url*/) { return false; }
    virtual void Share(const NarrowText& /*title*/, const NarrowText& /*message*/,
                       const NarrowText& /*url*/, const NarrowText& /*imagePath*/) {}
    virtual void GetUserImage(const NarrowText& /*source*/, bool /*option*/) {}
    virtual void URLDownload(const Text& /*url*/, JexDownloadCallback* /*callback*/) {}
};

/// This platform's layer; never null.
AppLayer* GetAppLayer();
