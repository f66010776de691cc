/*
 * Holds the widget operations that need more than a plain change of a field: preparing drawn text,
 * clicks, limiting typed text and keeping rows.
 */
#include "engine/widgets.h"

#include "engine/scene.h"

namespace taldris {
namespace {

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::string_view firstCharacters(std::string_view utf8, int count) {
    for (std::size_t end = 0; end < utf8.size(); ++end) {
        // Counts code points at their first bytes, so a cut never splits one. For "éa" and a count
        // of 1, the bytes of "é" pass and the cut falls at "a", after two bytes.
        if (!continuesCharacter(utf8[end]) && count-- == 0) return utf8.substr(0, end);
    }
    return utf8;
}

}  // namespace

std::string Label::displayText() const {
    return scene().prepareText(text_);
}

bool Button::click() {
    if (!isShown() || !interactable_) return false;
    // The operation may destroy the row that holds this button, so it runs from a copy.
    if (const auto operation = onClick_) operation();
    return true;
}

void InputField::setText(std::string_view text) {
    update(text_, std::string(firstCharacters(text, characterLimit_)));
}

void InputField::submit() {
    if (submitButton_) submitButton_->click();
}

void RowList::clear() {
    if (rows_.empty()) return;
    rows_.clear();
    notifyChanged();
}

std::string RowList::nameOrPosition(std::string name) const {
    // Has to be called before the row is adopted: the first row then gets "0".
    return name.empty() ? std::to_string(rows_.size()) : std::move(name);
}

void RowList::adopt(std::unique_ptr<Row> row) {
    rows_.push_back(std::move(row));
    notifyChanged();
}

}  // namespace taldris
