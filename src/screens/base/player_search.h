#pragma once

#include "screens/base/player_card_link.h"

namespace taldris {

// Two inputs that open a player's card by number or by country name (PlayerSearchCard.qml).
// It stays hidden until it is given a link.
class PlayerSearch : public Panel {
public:
    // What is searched for: players, unless a list says otherwise.
    struct Subject {
        Field<int> typedNumber = &GameState::selectedPlayerID;
        Field<std::string> typedName = &GameState::searchByCountryName;
        Key numberHint = Key::multiplayer117;
        Key numberButton = Key::GAMEUPDATE1415;
        Key nameHint = Key::multiplayer116;
        Key nameButton = Key::GAMEUPDATE1416;
        Message invalidName = Message::InvalidCountryName;
    };

    explicit PlayerSearch(Screen& screen);

    void linkTo(const PlayerCardLink& link);
    // Gives the two searches another meaning. A refused name leads back to `returnTo`.
    void searchWith(std::function<void(int)> byNumber, std::function<void(std::string)> byName, ReturnTo returnTo);
    void searchFor(const Subject& subject) { subject_ = subject; }

    // Empties the inputs and drops a search that has not been sent yet.
    void clear();
    void redraw();
    // Sends the search accepted since the previous frame, if any.
    void sendAccepted();

private:
    void clickedSearchByPlayerNumber();
    void clickedSearchByCountryName();

    InputField PlayerNumberInputField{this, "PlayerNumberInputField", InputField::Content::Number};
    Button searchByPlayerNumber{this, "searchByPlayerNumber", [this] { clickedSearchByPlayerNumber(); }};
    InputField CountryNameInputField{this, "CountryNameInputField"};
    Button searchByCountryName{this, "searchByCountryName", [this] { clickedSearchByCountryName(); }};

    Screen& screen_;
    Subject subject_;
    std::function<void(int)> byNumber_;
    std::function<void(std::string)> byName_;
    std::function<void()> accepted_;  // a press only accepts a search; the next frame sends it
    ReturnTo returnTo_ = ReturnTo::Home;
};

}  // namespace taldris
