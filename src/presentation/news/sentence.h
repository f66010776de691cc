#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "presentation/key.h"

// The news is written as data: a sentence is a row of text keys, literals and blanks, which `compose` joins.
// Every builder of `News` returns logical text in the current language; the label applies the direction step.
namespace taldris::News {

// A place in a sentence for something that only the caller knows.
enum class Blank {
    Amount,  // with group separators
    Digits,  // without
    Subject,
    Attacker,
    NumberedAttacker,   // "Darivmark - 42", or the language's own form of a country and its player's number
    BracketedAttacker,  // "Darivmark (42)", or the same form of the language
    Target,
    NumberedTarget,
    Capital,
    Blockade,
    UnknownAttacker,  // a stealth attacker, whom nobody saw
    Tokens,           // "100 Tokens", counted
    Toll,             // what an earthquake destroyed, with its amount counted
    LevelsLost,       // "Damage: 2  Nuclear Warhead level(s)"
    JetsBurned,       // "12 of its Jets went up in flames.", counted
    OwnJetsBurned,    // "1,234 of your Jets went up in flames.", counted
    Rebels,           // "500 Rebels", counted
    Stop,             // the language's full stop before another sentence; never filled by the caller
    Ellipsis,         // the language's mark where a sentence trails off, "..." or "……"; never filled either
};

using Piece = std::variant<Key, std::string_view, Blank>;
using Sentence = std::vector<Piece>;
using Fillings = std::map<Blank, std::string>;

inline constexpr std::string_view SP = " ";
inline constexpr std::string_view CRLF = "\r\n";

// Joins the pieces with nothing between them. `fillings` holds a text for every blank of the sentence.
std::string compose(const Sentence& sentence, const Fillings& fillings = {});

// The sentence of a table's row; empty for a code that the table lacks.
template <class Code>
std::string compose(const std::map<Code, Sentence>& table, Code code, const Fillings& fillings = {}) {
    const auto row = table.find(code);
    return row == table.end() ? std::string() : compose(row->second, fillings);
}

}  // namespace taldris::News
