#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace taldris::server {

// A few threads for slow work that must not hold up the thread that posts it. They start with the first work, so a
// world that is never asked for any costs none. Work that has not started when the pool ends is dropped.
class WorkerPool {
public:
    explicit WorkerPool(std::size_t threads) : threadCount_(threads) {}
    WorkerPool(const WorkerPool&) = delete;
    ~WorkerPool();

    void post(std::function<void()> work);

private:
    void work(const std::stop_token& stop);

    const std::size_t threadCount_;
    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::deque<std::function<void()>> queue_;
    std::vector<std::jthread> threads_;
};

}  // namespace taldris::server
