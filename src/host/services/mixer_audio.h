#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/services.h"

namespace taldris {

// Plays <assets>/Sounds/<clip>.ogg through SDL2_mixer, or nothing where there is no audio device. A thread of its own
// opens the device and the clips, so no frame waits for them, and closes the device again after a spell of silence.
class MixerAudio : public Audio {
public:
    explicit MixerAudio(const std::filesystem::path& assets) : sounds_(assets / "Sounds") {}

    void play(const std::string& clip, bool looping, float volume) override;
    void stop() override;

private:
    struct Order {
        std::filesystem::path file;  // empty for silence
        bool looping = false;
        float volume = 0;
    };

    void place(Order order);
    void serveOrders(const std::stop_token& stop);
    std::optional<Order> awaitOrder(const std::stop_token& stop, bool deviceIsOpen);

    std::filesystem::path sounds_;
    std::mutex mutex_;
    std::condition_variable_any orderPlaced_;
    std::optional<Order> order_;  // only the latest counts, as each replaces the one before
    std::jthread player_;         // last, so that it ends before what it uses
};

}  // namespace taldris
