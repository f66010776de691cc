#include "screens/base/player_search.h"

#include "core/numbers.h"
#include "screens/base/typed_name.h"

namespace taldris {

PlayerSearch::PlayerSearch(Screen& screen) : Panel(&screen, "playerSearch"), screen_(screen) {
    PlayerNumberInputField.setSubmitButton(searchByPlayerNumber);
    CountryNameInputField.setSubmitButton(searchByCountryName);
    setActive(false);
}

void PlayerSearch::linkTo(const PlayerCardLink& link) {
    searchWith([this, link](int number) { link.openByNumber(screen_, number); },
               [this, link](std::string name) { link.openByName(screen_, std::move(name)); }, link.returnTo);
}

void PlayerSearch::searchWith(std::function<void(int)> byNumber, std::function<void(std::string)> byName,
                              ReturnTo returnTo) {
    byNumber_ = std::move(byNumber);
    byName_ = std::move(byName);
    returnTo_ = returnTo;
    setActive(true);
}

void PlayerSearch::clearInputs() {
    PlayerNumberInputField.setText("");
    CountryNameInputField.setText("");
}

void PlayerSearch::redraw() {
    PlayerNumberInputField.setHint(text(Key::multiplayer117));
    PlayerNumberInputField.setSpoken(words(Key::GAMEUPDATE1402, Key::multiplayer117));
    searchByPlayerNumber.setText(text(Key::GAMEUPDATE1415));
    CountryNameInputField.setHint(text(Key::multiplayer116));
    CountryNameInputField.setSpoken(words(Key::GAMEUPDATE1402, Key::multiplayer116));
    searchByCountryName.setText(text(Key::GAMEUPDATE1416));
}

void PlayerSearch::clickedSearchByPlayerNumber() {
    const auto number = parseInt(PlayerNumberInputField.text());
    if (!number) return screen_.refresh();
    screen_.game.selectedPlayerID = *number;
    if (*number > 0) byNumber_(*number);
}

void PlayerSearch::clickedSearchByCountryName() {
    const std::string name = screen_.game.searchByCountryName = filteredName(CountryNameInputField.text());
    if (!hasNameLength(name)) return screen_.showError(Message::InvalidCountryName, returnTo_);
    byName_(name);
}

}  // namespace taldris
