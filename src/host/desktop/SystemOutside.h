#pragma once

#include "host/desktop/Outside.h"

/// The real desktop's browser and clipboard.
class SystemOutside : public Outside {
public:
    bool OpenInBrowser(const std::string& url) override;
    bool CopyToClipboard(const std::string& text) override;
    std::string DescribePath(const std::string& path) const override;
};
