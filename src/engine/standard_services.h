#pragma once

#include <atomic>
#include <filesystem>
#include <random>
#include <stdexcept>

#include "engine/services.h"

// The services that the standard library and POSIX can give without a window.
namespace taldris {

// The system's time, plus however far it was moved. Safe to share between threads.
class SystemClock : public Clock {
public:
    std::int64_t unixMilliseconds() const override;
    void advance(std::int64_t milliseconds) { offset_ += milliseconds; }

private:
    std::atomic<std::int64_t> offset_ = 0;
};

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed = std::random_device{}()) : generator_(seed) {}
    std::int64_t between(std::int64_t lowest, std::int64_t highest) override;

    // How far the draws have gone, to go back to when what drew them is undone.
    std::mt19937_64 mark() const { return generator_; }
    void rewindTo(const std::mt19937_64& mark) { generator_ = mark; }

private:
    std::mt19937_64 generator_;
};

class FolderFiles : public Files {
public:
    explicit FolderFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    bool exists(const std::string& name) const override;
    std::optional<std::uintmax_t> size(const std::string& name) const override;
    std::optional<std::string> read(const std::string& name) const override;
    std::optional<std::string> readStart(const std::string& name, std::size_t bytes) const override;
    bool write(const std::string& name, std::string_view content) override;
    bool rename(const std::string& from, const std::string& to) override;

    // Removes the temporary files that writes cut short left, and nothing else. Only the folder's one user may:
    // another's write may be under way.
    void removeInterruptedWrites();

private:
    std::filesystem::path folder_;
};

// Keeps other processes off a folder for as long as it lives. The system lets go of it when the process ends.
class FolderLock {
public:
    struct Taken : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Makes the folder if need be, and clears the temporary files of writes that were cut short. Throws Taken when
    // another holds the folder, and std::runtime_error when it cannot be used.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_ = -1;
};

class FolderAssets : public Assets {
public:
    explicit FolderAssets(std::filesystem::path folder) : files_(std::move(folder)) {}

    bool exists(const std::string& path) const override { return files_.exists(path); }
    std::optional<std::uintmax_t> size(const std::string& path) const override { return files_.size(path); }
    std::optional<std::string> read(const std::string& path) const override { return files_.read(path); }

private:
    FolderFiles files_;
};

}  // namespace taldris
