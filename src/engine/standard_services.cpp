#include "engine/standard_services.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>

namespace taldris {
namespace {

bool writeAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const auto written = ::write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool writeDurably(const std::filesystem::path& path, std::string_view content) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) return false;
    const bool written = writeAll(descriptor, content) && ::fdatasync(descriptor) == 0;
    return ::close(descriptor) == 0 && written;
}

}  // namespace

std::int64_t SystemClock::unixMilliseconds() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count() + offset_;
}

std::int64_t SeededRandom::between(std::int64_t lowest, std::int64_t highest) {
    return std::uniform_int_distribution(lowest, highest)(generator_);
}

bool FolderFiles::exists(const std::string& name) const {
    std::error_code error;
    return std::filesystem::exists(folder_ / name, error);
}

std::optional<std::uintmax_t> FolderFiles::size(const std::string& name) const {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(folder_ / name, error);
    return error ? std::nullopt : std::optional(bytes);
}

std::optional<std::string> FolderFiles::read(const std::string& name) const {
    std::error_code error;
    const auto size = std::filesystem::file_size(folder_ / name, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    std::ifstream file(folder_ / name, std::ios::binary);
    if (!file.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

bool FolderFiles::write(const std::string& name, std::string_view content) {
    const std::string temporary = name + ".tmp";
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    if (writeDurably(folder_ / temporary, content) && rename(temporary, name)) return true;
    std::filesystem::remove(folder_ / temporary, ignored);
    return false;
}

bool FolderFiles::rename(const std::string& from, const std::string& to) {
    std::error_code error;
    std::filesystem::rename(folder_ / from, folder_ / to, error);
    return !error;
}

}  // namespace taldris
