#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "server/mail.h"

namespace taldris::server {

// The letters of one request, written whole before its change is committed and put in the outbox after, so that a
// change stands only with its letters. Putting them in is a rename, which a full disk cannot stop.
class StagedLetters {
public:
    // Each letter is a file "<stamp>-<number>.txt", numbered on from `lastNumber`. Throws when one cannot be written.
    StagedLetters(const std::filesystem::path& outbox, const std::vector<Mail>& letters, std::int64_t stamp,
                  std::size_t lastNumber);
    StagedLetters(const StagedLetters&) = delete;
    // Removes the letters that were never put in, when the change has failed.
    ~StagedLetters();

    void putIn();

private:
    std::filesystem::path outbox_;
    std::vector<std::pair<std::string, std::string>> names_;  // staged and final
};

}  // namespace taldris::server
