/*
 * Turns a typed number or country name into a search in two steps: a press checks the input and
 * stores a closure in accepted_, and sendAccepted runs it later. What the closure calls is set by
 * searchWith, which linkTo uses to wire both inputs to a PlayerCardLink.
 */
#include "screens/base/player_search.h"

#include <utility>

#include "core/numbers.h"
#include "screens/base/typed_name.h"

namespace taldris {

PlayerSearch::PlayerSearch(Screen& screen) : Panel(&screen, "playerSearch"), screen_(screen) {
    PlayerNumberInputField.setSubmitButton(searchByPlayerNumber);
    CountryNameInputField.setSubmitButton(searchByCountryName);
    setActive(false);
}

void PlayerSearch::linkTo(const PlayerCardLink& link) {
    // The link is copied into both lambdas, so the caller's own may be a temporary.
    searchWith([this, link](int number) { link.openByNumber(screen_, number); },
               [this, link](std::string name) { link.openByName(screen_, std::move(name)); }, link.returnTo);
}

void PlayerSearch::searchWith(std::function<void(int)> byNumber, std::function<void(std::string)> byName,
                              ReturnTo returnTo) {
    byNumber_ = std::move(byNumber);
    byName_ = std::move(byName);
    returnTo_ = returnTo;
    // The panel is shown only once both functions are in place, since calling an empty
    // std::function throws.
    setActive(true);
}

void PlayerSearch::clear() {
    PlayerNumberInputField.setText("");
    CountryNameInputField.setText("");
    accepted_ = nullptr;
}

void PlayerSearch::sendAccepted() {
    // Emptying accepted_ before the call means that a search goes out once, and that one accepted
    // during the call is kept.
    if (const auto send = std::exchange(accepted_, nullptr)) send();
}

void PlayerSearch::redraw() {
    PlayerNumberInputField.setHint(text(subject_.numberHint));
    PlayerNumberInputField.setSpoken(phrase(Key::phrase_enter, Key::GAMEUPDATE1402, subject_.numberHint));
    searchByPlayerNumber.setText(text(subject_.numberButton));
    CountryNameInputField.setHint(text(subject_.nameHint));
    CountryNameInputField.setSpoken(phrase(Key::phrase_enter, Key::GAMEUPDATE1402, subject_.nameHint));
    searchByCountryName.setText(text(subject_.nameButton));
}

void PlayerSearch::clickedSearchByPlayerNumber() {
    const auto number = parseInt(PlayerNumberInputField.text());
    if (!number) return screen_.refresh();
    screen_.game.*subject_.typedNumber = *number;
    // 0 is held back because a look-up with number 0 goes by the country name instead.
    if (*number > 0) accepted_ = [this, number = *number] { byNumber_(number); };
}

void PlayerSearch::clickedSearchByCountryName() {
    const std::string name = screen_.game.*subject_.typedName = filteredName(CountryNameInputField.text());
    if (!hasNameLength(name)) return screen_.showError(subject_.invalidName, returnTo_);
    accepted_ = [this, name] { byName_(name); };
}

}  // namespace taldris
