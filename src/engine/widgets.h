#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

// Widgets hold what is shown; a layout decides where. They are members of a screen or a row:
//     Label title{this, "title"};
namespace taldris {

struct Color {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 1;

    bool operator==(const Color&) const = default;
};

// The theme draws black as its ordinary ink, green as a gain and red as a loss.
namespace colors {
inline constexpr Color black{0, 0, 0};
inline constexpr Color green{0, 1, 0};
inline constexpr Color red{1, 0, 0};
inline constexpr Color white{1, 1, 1};
}  // namespace colors

class Widget : public Node {
public:
    Widget(Node* parent, std::string name) : Node(parent, std::move(name)) {}

    virtual std::string_view kind() const = 0;

    void setActive(bool active) {
        if (active == isActive()) return;
        storeActive(active);
        tellShown();
    }

    // What the accessibility reader says instead of the widget's text.
    const std::string& spoken() const { return spoken_; }
    void setSpoken(std::string spoken) { update(spoken_, std::move(spoken)); }

    Color color() const { return color_; }
    void setColor(Color color) { update(color_, color); }

private:
    std::string spoken_;
    Color color_;
};

// Shows and hides the widgets below it together.
class Panel : public Widget {
public:
    using Widget::Widget;
    std::string_view kind() const override { return "panel"; }
};

class Label : public Widget {
public:
    using Widget::Widget;
    std::string_view kind() const override { return "label"; }

    // Texts are set in logical order, as they are composed.
    const std::string& text() const { return text_; }
    void setText(std::string text) { update(text_, std::move(text)); }
    // The text as it is drawn: it passes the scene's text preparation here, and only here.
    std::string displayText() const;

    // The pieces of the text that a grid of facts sets as values, where no separator tells them: a sum or a time
    // that ends a language's sentence ("Eldmark 向您出价 $60 百万"), after which the rest of the sentence is its
    // label, or a line whole under its heading, as a description a player wrote under "Description".
    const std::vector<std::string>& values() const { return values_; }
    void setValues(std::vector<std::string> values) { update(values_, std::move(values)); }

private:
    std::string text_;
    std::vector<std::string> values_;
};

class Image : public Widget {
public:
    Image(Node* parent, std::string name, std::string sprite = {})
        : Widget(parent, std::move(name)), sprite_(std::move(sprite)) {}
    std::string_view kind() const override { return "image"; }

    // The sprite's name without folder or ending; an empty or unknown one shows nothing.
    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string_view sprite) { update(sprite_, std::string(sprite)); }

private:
    std::string sprite_;
};

// A button carries its own caption and icon, and the role of what it does, which the look gives its colour.
class Button : public Label {
public:
    // A choice among equals or a way out; the main action of its screen or row; or one that destroys, leaves or
    // attacks.
    enum class Tone { plain, main, harmful };

    Button(Node* parent, std::string name, std::function<void()> onClick = {})
        : Label(parent, std::move(name)), onClick_(std::move(onClick)) {}
    std::string_view kind() const override { return "button"; }

    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string_view sprite) { update(sprite_, std::string(sprite)); }

    bool isInteractable() const { return interactable_; }
    void setInteractable(bool interactable) { update(interactable_, interactable); }

    Tone tone() const { return tone_; }
    Button& setTone(Tone tone) {
        update(tone_, tone);
        return *this;
    }

    void setOnClick(std::function<void()> onClick) { onClick_ = std::move(onClick); }
    // Runs the operation, unless the button is hidden or disabled.
    bool click();

private:
    std::function<void()> onClick_;
    std::string sprite_;
    bool interactable_ = true;
    Tone tone_ = Tone::plain;
};

// A part of a texture, in fractions of its size, measured from the lower left corner.
struct UvRect {
    float x = 0;
    float y = 0;
    float width = 1;
    float height = 1;

    bool operator==(const UvRect&) const = default;
};

// In the layout's pixels.
struct ImageSize {
    float width = 0;
    float height = 0;

    bool operator==(const ImageSize&) const = default;
};

class RawImage : public Widget {
public:
    using Widget::Widget;
    std::string_view kind() const override { return "animation"; }

    ImageSize size() const { return size_; }
    void setSize(ImageSize size) { update(size_, size); }

    // The texture's path below the assets folder; an empty one shows nothing.
    const std::string& texture() const { return texture_; }
    void setTexture(std::string texture) { update(texture_, std::move(texture)); }

    UvRect uvRect() const { return uvRect_; }
    void setUvRect(UvRect rect) { update(uvRect_, rect); }

private:
    std::string texture_;
    UvRect uvRect_;
    ImageSize size_;
};

class InputField : public Widget {
public:
    // The content type chooses the keyboard and the masking; the screen still checks what was typed.
    enum class Content { Text, Number, Email, Password };
    static constexpr int defaultCharacterLimit = 254;

    InputField(Node* parent, std::string name, Content content = Content::Text)
        : Widget(parent, std::move(name)), content_(content) {}
    std::string_view kind() const override { return "input"; }

    const std::string& text() const { return text_; }
    // Keeps as many characters as the limit allows.
    void setText(std::string_view text);

    // Shown while the field is empty.
    const std::string& hint() const { return hint_; }
    void setHint(std::string hint) { update(hint_, std::move(hint)); }

    Content content() const { return content_; }
    void setContent(Content content) { update(content_, content); }

    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int limit) { update(characterLimit_, limit); }

    // The button that the Enter key presses from this field.
    void setSubmitButton(Button& button) { submitButton_ = &button; }
    void submit();

private:
    std::string text_;
    std::string hint_;
    Content content_;
    int characterLimit_ = defaultCharacterLimit;
    Button* submitButton_ = nullptr;
};

// The player scrolls it freely; the game can only send it to either end.
class ScrollView : public Widget {
public:
    struct Jump {
        int serial = 0;
        bool toEnd = false;

        bool operator==(const Jump&) const = default;
    };

    using Widget::Widget;
    std::string_view kind() const override { return "scroll"; }

    void scrollToTop() { update(lastJump_, {lastJump_.serial + 1, false}); }
    void scrollToEnd() { update(lastJump_, {lastJump_.serial + 1, true}); }
    Jump lastJump() const { return lastJump_; }

private:
    Jump lastJump_;
};

// A progress bar from 0 to 1.
class Slider : public Widget {
public:
    using Widget::Widget;
    std::string_view kind() const override { return "slider"; }

    float value() const { return value_; }
    void setValue(float value) { update(value_, value); }

private:
    float value_ = 0;
};

// A group of widgets that a list repeats:  struct PriceRow : Row { using Row::Row; Label price{this, "price"}; };
class Row : public Widget {
public:
    using Widget::Widget;
    std::string_view kind() const override { return "row"; }
    bool isScope() const override { return true; }
};

// The container of rows. Hidden rows take no room.
class RowList : public Widget {
public:
    using Widget::Widget;
    std::string_view kind() const override { return "rows"; }
    bool isScope() const override { return true; }

    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    void clear();

    // Appends a row of the list's type. Without a name it is named after its position, from 0.
    virtual Row& add(std::string name = {}) = 0;

protected:
    std::string nameOrPosition(std::string name) const;
    void adopt(std::unique_ptr<Row> row);
    Row& rowAt(std::size_t index) const { return *rows_.at(index); }

private:
    std::vector<std::unique_ptr<Row>> rows_;
};

template <typename RowType>
class Rows : public RowList {
public:
    using RowList::RowList;

    RowType& add(std::string name = {}) override {
        adopt(std::make_unique<RowType>(this, nameOrPosition(std::move(name))));
        return (*this)[size() - 1];
    }

    RowType& operator[](std::size_t index) const { return static_cast<RowType&>(rowAt(index)); }
};

}  // namespace taldris
