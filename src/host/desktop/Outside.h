#pragma once

#include <string>

/// What the desktop's services do beyond the process and its data folder.
class Outside {
public:
    virtual ~Outside() = default;

    virtual bool OpenInBrowser(const std::string& url) = 0;
    virtual bool CopyToClipboard(const std::string& text) = 0;
    /// The path as the player should read it.
    virtual std::string DescribePath(const std::string& path) const = 0;
};
