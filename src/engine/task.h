#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "engine/services.h"

namespace taldris {

// What a suspended task waits for: a later frame's start, with some seconds gone or a transfer done, or a later
// frame's end. The scene stamps it with the half of a frame in which the task was suspended.
struct Wait {
    bool atEndOfFrame = false;
    double seconds = 0;
    std::shared_ptr<const Transfer> transfer;
    std::uint64_t suspendedInPass = 0;

    // At a frame's start, or at its end after the updates.
    bool isDue(std::uint64_t pass, bool isEndOfFrame, double deltaTime) {
        if (pass <= suspendedInPass || isEndOfFrame != atEndOfFrame) return false;
        seconds -= deltaTime;
        return seconds <= 0 && (!transfer || transfer->done);
    }
};

inline Wait nextFrame() {
    return {};
}
inline Wait endOfFrame() {
    return {.atEndOfFrame = true};
}
inline Wait seconds(double duration) {
    return {.seconds = duration};
}
inline Wait completion(std::shared_ptr<const Transfer> transfer) {
    return {.transfer = std::move(transfer)};
}

// A coroutine that a scene object starts and the frame loop steps:
//     Task Home::hideSplash() { co_await seconds(0.8); splash.setActive(false); }
// It outlives the call that made it, so it takes its arguments by value.
class [[nodiscard]] Task {
public:
    struct promise_type {
        Wait wait;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        // By reference: GCC 12 destroys a by-value argument of a co_await twice.
        std::suspend_always await_transform(const Wait& next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (handle_) handle_.destroy();
    }

    bool isDone() const { return handle_.done(); }
    Wait& wait() const { return handle_.promise().wait; }
    void step() const { handle_.resume(); }

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Task(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace taldris
