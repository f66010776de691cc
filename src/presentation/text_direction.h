#pragma once

#include <string>
#include <string_view>

namespace taldris {

// Gives each line of a right-to-left language's text its direction, for Qt to lay out, and keeps left to right what
// reads so: a signed figure or a sum ("+$1,000", "-5", "+10%"), a date with its time, and a Latin name with what
// follows it up to the next right-to-left letter ("Darivmark (42)", "Serravia - 37"). Qt's own ordering would put the
// sign after its figure and the number before its name. Everything stays in logical order, with plain letters, and
// only direction controls are added: an embedding for each line, right to left where it holds a right-to-left
// letter, and an isolated override around each such run. The isolate lets the blanks between two runs take the
// line's direction, where Qt would otherwise join the runs into one. A line's leading blanks stay in front of its
// control.
std::string inReadingDirection(std::string_view text);

}  // namespace taldris
