#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace taldris::test {

// The calls that the game makes into the C library and FreeType, seen from this test program, which stands between
// them and passes each one on.

// A change of the environment, and how many threads the process had when it was made.
struct EnvironmentChange {
    std::string name;
    std::size_t threads;
};

// Since the last call, in order.
std::vector<EnvironmentChange> takeEnvironmentChanges();
std::size_t threadCount();

// How many glyphs FreeType has loaded, for metrics or for drawing, since the program started.
std::size_t glyphsLoaded();

// How many times fontconfig has been asked for the face of a font, as Qt asks for each font that it opens a face for,
// since the program started.
std::size_t facesMatched();

// How many PNG files libpng has begun to read, for their size or for their pixels, since the program started.
std::size_t picturesDecoded();

}  // namespace taldris::test
