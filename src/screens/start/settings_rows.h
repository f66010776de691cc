#pragma once

#include "screens/base/option_list.h"

// What the start screen, the settings and the game-end screen have in common.
namespace taldris {

class Vek_Handler;

struct Switch {
    std::string name;  // in the row's path
    Key label;
    std::string sprite;
    std::function<bool()> isOn;
    std::function<void()> toggle;
};

struct SwitchRow : Row {
    using Row::Row;

    Button toggle{this, "toggle"};
    Label state{this, "state"};
    Panel onPanel{this, "onPanel"};
};

// Rows that are either on or off (SwitchRows.qml).
class SwitchList : public Rows<SwitchRow> {
public:
    using Rows::Rows;

    void addSwitch(Switch added);
    void redraw();

private:
    std::vector<Switch> switches_;
};

// A row for the store page of each other title that the settings name.
void addStoreLinks(OptionList& list, Vek_Handler& game);

void toggleReader(Vek_Handler& game);

}  // namespace taldris
