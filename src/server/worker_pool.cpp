/*
 * Runs posted work on threads that share one queue: `post` adds to it and wakes one thread, and
 * `work` takes the oldest piece and calls it.
 */
#include "server/worker_pool.h"

namespace taldris::server {

WorkerPool::~WorkerPool() {
    // Every thread is told to stop before `clear` joins the first, so they wind down together.
    for (auto& thread : threads_) thread.request_stop();
    threads_.clear();
}

void WorkerPool::post(std::function<void()> work) {
    {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(std::move(work));
        while (threads_.size() < threadCount_) {
            threads_.emplace_back([this](const std::stop_token& stop) { this->work(stop); });
        }
    }
    posted_.notify_one();
}

void WorkerPool::work(const std::stop_token& stop) {
    for (;;) {
        std::unique_lock lock(mutex_);
        if (!posted_.wait(lock, stop, [this] { return !queue_.empty(); })) return;
        auto next = std::move(queue_.front());
        queue_.pop_front();
        // Released first, so that others can post and take work while this piece runs.
        lock.unlock();
        next();
    }
}

}  // namespace taldris::server
