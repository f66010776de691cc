#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/widgets.h"
#include "presentation/wording.h"

namespace taldris {

// One row of a menu or a form. Only the first four are needed.
struct Option {
    std::string name;  // in the row's path
    Phrase label;
    std::string sprite;
    std::function<void()> choose;
    std::function<bool()> isOffered;  // the row is hidden while this says no
    std::function<void()> explain;    // gives the row an information button
    Phrase detail;                    // a second, smaller line
};

struct OptionRow : Row {
    using Row::Row;

    Button choose{this, "choose"};
    Label detail{this, "detail"};
    Image sign{this, "sign"};  // at the row's end: a lock, a tick
    Button explain{this, "explain"};
};

// The rows of a table of options.
class OptionList : public Rows<OptionRow> {
public:
    using Rows::Rows;

    OptionRow& addOption(Option option);
    void clearOptions();
    // Words every row and hides those that are not offered.
    void redraw();

private:
    std::vector<Option> options_;
};

}  // namespace taldris
