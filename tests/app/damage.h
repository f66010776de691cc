#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/mcrypt.h"
#include "engine/services.h"

// The ways in which what comes from outside can be wrong. Each value gets a few of them, and neighbors get different
// ones; with TALDRIS_THOROUGH set in the environment each gets them all.
namespace taldris::test {

template <typename Thing>
struct Damaged {
    std::string how;
    Thing thing;
};

// Bodies that no request may accept.
std::vector<Damaged<std::string>> unreadableBodies(const std::string& sound);
// A reply with one value missing, of the wrong type or extreme; or with all of its numbers extreme.
std::vector<Damaged<std::string>> oddBodies(const std::string& sound, const MCrypt& cipher);
// A reply in which a few numbers are extreme.
std::string withExtremeNumbers(const std::string& sound, RandomSource& random);
// The same for the values of any JSON document.
std::vector<Damaged<std::string>> oddDocuments(const std::string& sound);
// A form with one field missing or odd.
std::vector<Damaged<Form>> oddForms(const Form& sound, const MCrypt& cipher);

}  // namespace taldris::test
