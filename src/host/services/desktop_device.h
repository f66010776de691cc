#pragma once

#include "engine/services.h"

namespace taldris {

class DesktopDevice : public Device {
public:
    explicit DesktopDevice(Files& files) : files_(files) {}

    // Sixteen random hexadecimal digits, made once and kept beside the save file. The server knows the player by them.
    std::string identifier() override;
    bool isIdentifierKept() override;
    bool hasLostIdentifier() override;
    std::string operatingSystem() const override;
    Display display() const override;
    Hardware hardware() const override;
    Connection connection() const override;
    void quitApplication() override;

private:
    void load();

    Files& files_;
    std::string identifier_;
    bool isStored_ = false;
    bool isLost_ = false;
};

}  // namespace taldris
