/*
 * Holds one letter as plain text, ready for StagedLetters to write.
 */
#pragma once

#include <string>

namespace taldris::server {

struct Mail {
    std::string to;
    std::string subject;
    std::string body;
};

}  // namespace taldris::server
