/*
 * Backs the clock, random draws and files with the standard library and POSIX calls. A write goes
 * to a temporary file beside its target, which a rename then puts in the target's place, so a
 * reader that opens the name meets one whole content or the other. FolderLock keeps a second
 * process out of the folder and then sweeps up temporary files that interrupted writes left. That
 * sweep relies on the name pattern that the writes use, so the two must change together.
 */
#include "engine/standard_services.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <limits>

namespace taldris {
namespace {

// A writer's own temporary file, `<name>.XXXXXX.tmp`, so that two writers of one name never share one. The system
// fills in the six letters and digits.
constexpr std::string_view temporaryEnding = ".tmp";
// The six X are the template that mkostemps demands directly before the suffix. isTemporaryName
// also takes its lengths from here.
constexpr std::string_view uniquePart = ".XXXXXX";
constexpr auto lockName = "taldris.lock";

// One call may take only part of the content, so the loop drops what was taken and goes on. An
// interrupted call (EINTR) is tried again.
bool writeAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const auto written = ::write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Gives exactly `size` bytes or nothing: a file that ends early, because it shrank after it was
// measured, counts as a failure and not as a shorter content.
std::optional<std::string> readAll(int descriptor, std::size_t size) {
    std::string content(size, '\0');
    std::size_t done = 0;
    while (done < size) {
        const auto got = ::read(descriptor, content.data() + done, size - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return std::nullopt;
        done += static_cast<std::size_t>(got);
    }
    return content;
}

// Only names of that form: the folder may be the player's own, with files of theirs that end in ".tmp".
bool isTemporaryName(std::string_view name) {
    if (!name.ends_with(temporaryEnding)) return false;
    name.remove_suffix(temporaryEnding.size());
    // Something must stand before the unique part. "save.Ab12Cd.tmp" loses its ending, and its
    // last seven characters ".Ab12Cd" then match; ".Ab12Cd.tmp" alone is refused.
    if (name.size() <= uniquePart.size()) return false;
    const auto unique = name.substr(name.size() - uniquePart.size());
    return unique.front() == '.' && std::ranges::all_of(unique.substr(1), [](char letter) {
               return std::isalnum(static_cast<unsigned char>(letter)) != 0;
           });
}

// Returns the temporary file's path, or nothing when it could not be written whole.
std::optional<std::filesystem::path> writeDurably(const std::filesystem::path& path, std::string_view content) {
    std::string temporary = path.string() + std::string(uniquePart) + std::string(temporaryEnding);
    // Replaces the six X in `temporary` itself, so the string afterwards holds the real path. The
    // suffix length tells the call where they end.
    const int descriptor = ::mkostemps(temporary.data(), static_cast<int>(temporaryEnding.size()), O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    // The data is forced to the disk before the caller renames the file; otherwise a power cut
    // could leave the final name on content that never arrived.
    const bool written = writeAll(descriptor, content) && ::fdatasync(descriptor) == 0;
    // The close comes first in the condition so that it also runs after a failed write.
    if (::close(descriptor) == 0 && written) return temporary;
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return std::nullopt;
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
    // With no bound of its own, the file's size decides how much is read.
    return readStart(name, std::numeric_limits<std::size_t>::max());
}

// The size is the opened file's: a write may put another file in its place at any moment.
std::optional<std::string> FolderFiles::readStart(const std::string& name, std::size_t bytes) const {
    const int descriptor = ::open((folder_ / name).c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    struct stat status {};
    std::optional<std::string> content;
    // Folders, pipes and devices are refused, as their reported size does not tell how much can be
    // read.
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        content = readAll(descriptor, std::min(bytes, static_cast<std::size_t>(status.st_size)));
    }
    ::close(descriptor);
    return content;
}

bool FolderFiles::write(const std::string& name, std::string_view content) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    const auto temporary = writeDurably(folder_ / name, content);
    if (!temporary) return false;
    // Both paths lie in the same folder, so the rename replaces an existing file in one step and
    // copies nothing.
    std::filesystem::rename(*temporary, folder_ / name, error);
    if (!error) return true;
    std::filesystem::remove(*temporary, error);
    return false;
}

void FolderFiles::removeInterruptedWrites() {
    std::error_code ignored;
    // A folder that cannot be opened yields an empty iteration, so nothing is removed. Subfolders
    // are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ignored)) {
        const bool isOurs = entry.is_regular_file(ignored) && isTemporaryName(entry.path().filename().string());
        if (isOurs) std::filesystem::remove(entry.path(), ignored);
    }
}

bool FolderFiles::rename(const std::string& from, const std::string& to) {
    std::error_code error;
    std::filesystem::rename(folder_ / from, folder_ / to, error);
    return !error;
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The lock hangs on this open descriptor and not on the file's existence, so a leftover lock
    // file blocks nobody. O_CLOEXEC keeps a program started from here from inheriting the lock.
    descriptor_ = ::open((folder / lockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor_ < 0) {
        throw std::runtime_error("cannot use the folder " + folder.string() + ": " + std::strerror(errno));
    }
    // A file system that cannot lock at all is played on, as before there was a lock.
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor_);
        // The destructor does not run when a constructor throws, which is why the descriptor is
        // closed by hand first.
        throw Taken("another game is using the folder " + folder.string() + "; close it first");
    }
    // Must follow the check above: while another process holds the folder, a temporary file there
    // may be a write in progress.
    FolderFiles(folder).removeInterruptedWrites();
}

FolderLock::~FolderLock() {
    ::close(descriptor_);
}

}  // namespace taldris
