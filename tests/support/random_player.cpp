/*
 * Plays a scene at random, one move per call, from a seeded generator. A move is a clock jump, a
 * key, or the use of a control that chooseControl draws by weight, with oddText supplying what is
 * typed. The use counts last from move to move and steer later choices. Every decision draws from
 * the same generator, so adding or reordering draws changes what a given seed plays.
 */
#include "support/random_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace taldris::test {
namespace {

// Edge cases for parsing and display: 2147483647 is the largest 32-bit integer, and the two
// numbers after it lie just outside the range. Others hold markup, separators, format specifiers,
// right-to-left text and bytes that are not valid UTF-8.
const std::vector<std::string> oddTexts{"",
                                        " ",
                                        "0",
                                        "-1",
                                        "2147483647",
                                        "2147483648",
                                        "-2147483649",
                                        "1e9",
                                        "+7 ",
                                        "Abcd",
                                        "Two Words",
                                        "<b>Bold</b>",
                                        "a,b,c,d",
                                        "'; DROP TABLE countries; --",
                                        "%s%n{}",
                                        "\\n\\",
                                        "שלום עולם",
                                        "名前😀",
                                        "\xff\xfe",
                                        "player@example.com",
                                        "secret-password",
                                        std::string(300, 'x')};

// In seconds: 259'201 is one past three days, 2'592'001 one past thirty days, and the last goes
// back an hour.
const std::vector<std::int64_t> clockJumps{1, 60, 1200, 3600, 86'400, 259'201, 2'592'001, -3600};

// Admits buttons and input fields only; the static casts in chooseControl and move rely on that.
bool isControl(const Node& node) {
    const auto* button = dynamic_cast<const Button*>(&node);
    return node.isShown() && (button ? button->isInteractable() : dynamic_cast<const InputField*>(&node) != nullptr);
}

// The same button of every row counts as one, or long lists would draw all the attention.
std::string kindOf(const Node& control, const Node& view) {
    return view.name() + "/" + control.name();
}

}  // namespace

// A variable that is set but holds no number gives 0, not the usual figure.
int fromEnvironment(const char* name, int usual) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : usual;
}

std::string RandomPlayer::move() {
    if (random_.between(1, 300) == 1) {
        const auto seconds = clockJumps[random_.between(0, std::ssize(clockJumps) - 1)];
        jumpClock_(seconds);
        return fmt::format("advance {}", seconds);
    }
    // A scene without a usable control ends in a key press too, so there is always a move to
    // report.
    Widget* control = chance(4) ? nullptr : chooseControl();
    if (!control) {
        const bool togglesReader = chance(10);
        scene_.pressKey(togglesReader ? KeyCode::F1 : KeyCode::Escape);
        return togglesReader ? "key f1" : "key escape";
    }

    // Taken before the control acts, so the report does not depend on what the action does to the
    // scene.
    const std::string path = control->path();
    if (auto* input = dynamic_cast<InputField*>(control)) {
        const std::string text = oddText(input->content());
        input->setText(text);
        if (chance(60)) input->submit();
        return fmt::format("type {} {}", path, text);
    }
    static_cast<Button*>(control)->click();
    return "press " + path;
}

Widget* RandomPlayer::chooseControl() {
    std::vector<Widget*> controls;
    std::vector<std::int64_t> runningWeights;
    for (const SceneObject* view : scene_.shownViews()) {
        std::map<std::string, int> siblings;
        view->forEachDescendant([&](Node& node) {
            if (!isControl(node)) return;
            controls.push_back(static_cast<Widget*>(&node));
            ++siblings[kindOf(node, *view)];
        });
        // A second pass, because a weight needs the full count of its kind in this view. The index
        // carries on after the controls of earlier views.
        for (std::size_t index = runningWeights.size(); index < controls.size(); ++index) {
            // An unused lone button weighs 1 + 1e6 / 1 / 2 = 500,001. Each of 100 unused buttons
            // of one kind weighs 1 + 1e6 / 10 / 2 = 50,001, so together they draw about ten times
            // as much as the lone one, not a hundred times. The added 1 keeps a much used control
            // possible.
            const double share = std::sqrt(siblings[kindOf(*controls[index], *view)]);
            const auto weight = 1 + static_cast<std::int64_t>(1e6 / share / (2 + usesOf(*controls[index])));
            runningWeights.push_back(weight + (index == 0 ? 0 : runningWeights.back()));
        }
    }
    if (controls.empty()) return nullptr;

    // Finds the first running total that reaches the draw: with totals 3 and 5, draws 1 to 3 take
    // the first control, 4 and 5 the second.
    const auto drawn = std::ranges::lower_bound(runningWeights, random_.between(1, runningWeights.back()));
    Widget* control = controls[drawn - runningWeights.begin()];
    ++uses_[control->path()];
    return control;
}

std::string RandomPlayer::oddText(InputField::Content content) {
    // Ignores the kind of field, so a number field may get words; the remaining draws suit the
    // content.
    if (chance(40)) return oddTexts[random_.between(0, std::ssize(oddTexts) - 1)];
    switch (content) {
        case InputField::Content::Number:
            return std::to_string(random_.between(1, chance(50) ? 5 : 45));
        case InputField::Content::Email:
            return "player@example.com";
        case InputField::Content::Password:
            return chance(50) ? "secret-password" : "123456";
        case InputField::Content::Text:
            break;
    }
    return fmt::format("Name{}", random_.between(1, 999));
}

}  // namespace taldris::test
