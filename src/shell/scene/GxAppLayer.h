#pragma once

#include "shell/scene/AppLayer.h"

/// Hands links and shares to the application's controller.
class GxAppLayer : public AppLayer {
public:
    bool OpenURL(const Text& url) override;
    void Share(const NarrowText& title, const NarrowText& message, const NarrowText& url,
               const NarrowText& imagePath) override;
};
