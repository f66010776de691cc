/*
 * Defines setenv, unsetenv, FT_Load_Glyph, FcFontMatch and png_read_info in the test program
 * itself, in front of the libraries' own. Each notes the call first, then passes its arguments
 * unchanged to the real function, looked up once and kept in a static. Environment changes collect
 * in a list behind a mutex until takeEnvironmentChanges empties it, while the other three calls
 * only raise atomic counters that nothing here resets.
 */
#include "app/library_calls.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <atomic>
#include <filesystem>
#include <iterator>
#include <mutex>

namespace taldris::test {
namespace {

std::mutex changesLock;

std::vector<EnvironmentChange>& changes() {
    // Built at the first call, so that a setenv made while other globals are still being
    // constructed already finds a list.
    static std::vector<EnvironmentChange> all;
    return all;
}

void noteChange(const char* name) {
    // The threads are counted before the lock is taken, so the lock covers only the append. A null
    // name is noted as an empty one.
    EnvironmentChange change{name ? name : "", threadCount()};
    const std::scoped_lock lock(changesLock);
    changes().push_back(std::move(change));
}

std::atomic<std::size_t> glyphs{0};
std::atomic<std::size_t> faces{0};
std::atomic<std::size_t> pictures{0};

// The library's own function, which the one below stands in front of.
template <typename Function>
Function* next(const char* name) {
    // RTLD_NEXT starts the search after the object that holds this code; a plain lookup could find
    // the replacement again and recurse without end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

std::vector<EnvironmentChange> takeEnvironmentChanges() {
    const std::scoped_lock lock(changesLock);
    return std::exchange(changes(), {});
}

std::size_t threadCount() {
    std::error_code error;
    const std::filesystem::directory_iterator tasks("/proc/self/task", error);
    // Linux lists one directory per thread here, so three threads give 3; 0 means that the listing
    // could not be opened.
    return error ? 0 : static_cast<std::size_t>(std::distance(tasks, {}));
}

std::size_t glyphsLoaded() {
    return glyphs.load();
}

std::size_t facesMatched() {
    return faces.load();
}

std::size_t picturesDecoded() {
    return pictures.load();
}

}  // namespace taldris::test

extern "C" {

int setenv(const char* name, const char* value, int overwrite) noexcept {
    static auto* const real = taldris::test::next<int(const char*, const char*, int)>("setenv");
    taldris::test::noteChange(name);
    return real(name, value, overwrite);
}

int unsetenv(const char* name) noexcept {
    static auto* const real = taldris::test::next<int(const char*)>("unsetenv");
    taldris::test::noteChange(name);
    return real(name);
}

FT_Error FT_Load_Glyph(FT_Face face, FT_UInt glyph, FT_Int32 flags) {
    static auto* const real = taldris::test::next<FT_Error(FT_Face, FT_UInt, FT_Int32)>("FT_Load_Glyph");
    ++taldris::test::glyphs;
    return real(face, glyph, flags);
}

FcPattern* FcFontMatch(FcConfig* config, FcPattern* pattern, FcResult* result) {
    static auto* const real = taldris::test::next<FcPattern*(FcConfig*, FcPattern*, FcResult*)>("FcFontMatch");
    ++taldris::test::faces;
    return real(config, pattern, result);
}

// libpng's first step in reading a file. Its two structures stay opaque here, so that no header of libpng is needed.
void png_read_info(void* png, void* info) {
    static auto* const real = taldris::test::next<void(void*, void*)>("png_read_info");
    ++taldris::test::pictures;
    real(png, info);
}

}  // extern "C"
