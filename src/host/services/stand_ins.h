#pragma once

#include <cstdio>

#include "engine/services.h"

// What a desktop has in place of a phone's services.
namespace taldris {

class GrantedPermissions : public Permissions {
public:
    bool isGranted(const std::string& /*permission*/) const override { return true; }
    void request(const std::string& /*permission*/) override {}
};

class LoggedGameService : public GameService {
public:
    explicit LoggedGameService(Log& log) : log_(log) {}

    // A desktop has no game service to sign in to.
    bool isAvailable() const override { return false; }
    void signIn() override {}
    bool isSignedIn() const override { return false; }
    std::string displayName() const override { return {}; }
    void setAuthHandler(AuthHandler /*handler*/) override {}
    void reportAchievement(const std::string& identifier, double /*percent*/, Completion onEnd) override {
        log_.write("Achievement: " + identifier);
        onEnd(false);
    }

private:
    Log& log_;
};

class StandardErrorLog : public Log {
public:
    void write(std::string_view line) override {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
};

}  // namespace taldris
