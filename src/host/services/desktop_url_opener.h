#pragma once

#include <functional>

#include "engine/services.h"

namespace taldris {

// Hands links to the desktop's browser or mail program, never through a shell.
class DesktopUrlOpener : public UrlOpener {
public:
    explicit DesktopUrlOpener(std::function<void()> onUnsetLink) : onUnsetLink_(std::move(onUnsetLink)) {}

    void open(const std::string& url) override;

private:
    std::function<void()> onUnsetLink_;
};

}  // namespace taldris
