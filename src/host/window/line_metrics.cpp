#include "host/window/line_metrics.h"

#include <QMatrix4x4>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QQuickTransform>
#include <algorithm>
#include <cmath>

namespace taldris {

// Draws a text lower by whole pixels, as a Translate would.
class Sag : public QQuickTransform {
public:
    using QQuickTransform::QQuickTransform;

    void setY(qreal y) {
        if (y == y_) return;
        y_ = y;
        update();
    }
    void applyTo(QMatrix4x4* matrix) const override { matrix->translate(0, float(y_), 0); }

private:
    qreal y_ = 0;
};

namespace {

// The most room between lines that a line keeps, as a share of the font's size.
constexpr qreal mostRoom = 1.5;

// The properties of Qt's Text that the metrics follow.
struct TextMembers {
    int font = -1;
    int lineHeight = -1;
    int topPadding = -1;
    int contentHeight = -1;
    int lineCount = -1;

    explicit TextMembers(const QMetaObject& text)
        : font(text.indexOfProperty("font")),
          lineHeight(text.indexOfProperty("lineHeight")),
          topPadding(text.indexOfProperty("topPadding")),
          contentHeight(text.indexOfProperty("contentHeight")),
          lineCount(text.indexOfProperty("lineCount")) {}

    // The signal that tells of a change of that property.
    static int notifier(const QMetaObject& text, int property) { return text.property(property).notifySignalIndex(); }
};

const QMetaObject* qtText(const QMetaObject* meta) {
    while (meta && qstrcmp(meta->className(), "QQuickText") != 0) meta = meta->superClass();
    return meta;
}

// Found once, from the first text: a Text made in QML derives from Qt's, and keeps its indices.
const TextMembers& textMembers(const QObject& text) {
    static const TextMembers members(*qtText(text.metaObject()));
    return members;
}

}  // namespace

LineMetrics::LineMetrics(QObject* parent) : QObject(parent) {}

void LineMetrics::registerType() {
    qmlRegisterType<LineMetrics>("Taldris", 1, 0, "LineMetrics");
}

qreal LineMetrics::heldShare() const {
    if (!complete_) return 1;
    return std::min<qreal>(1, mostRoom * font_.pixelSize() / std::max<qreal>(1, lineSpacing()));
}

// Made inside its text, it hears of every change from the start, and follows them once the text's bindings have set
// its font.
void LineMetrics::classBegin() {
    auto* item = qobject_cast<QQuickItem*>(parent());
    const QMetaObject* text = item ? qtText(item->metaObject()) : nullptr;
    if (!text) {
        qmlWarning(this) << "LineMetrics is made inside a Text";
        return;
    }
    text_ = item;
    const TextMembers& members = textMembers(*text_);
    const auto follow = [&](int property, const char* slot) {
        QMetaObject::connect(text_, TextMembers::notifier(*text, property), this, metaObject()->indexOfSlot(slot));
    };
    follow(members.font, "followFont()");
    follow(members.lineHeight, "followLineHeight()");
    for (int property : {members.topPadding, members.contentHeight, members.lineCount})
        follow(property, "followLayout()");
    connect(text_, &QQuickItem::baselineOffsetChanged, this, &LineMetrics::followLayout);
}

void LineMetrics::componentComplete() {
    if (!text_) return;
    complete_ = true;
    followFont();
    followLineHeight();
}

qreal LineMetrics::advanceWidth(const QString& text) const {
    return (text_ ? QFontMetricsF(textFont()) : metrics_).horizontalAdvance(text);
}

// Read straight into its type, where a QVariant would be made and taken apart again for every read.
template <typename Value>
Value LineMetrics::textValue(int property) const {
    Value value{};
    void* arguments[] = {&value};
    QMetaObject::metacall(text_, QMetaObject::ReadProperty, property, arguments);
    return value;
}

QFont LineMetrics::textFont() const {
    return textValue<QFont>(textMembers(*text_).font);
}

qreal LineMetrics::textReal(int property) const {
    return textValue<qreal>(property);
}

void LineMetrics::followFont() {
    if (!complete_) return;
    const QFont font = textFont();
    if (font == font_) return;
    const QFontMetricsF metrics(font);
    // Most changes of a text's font, to bold, italic or underlined, leave the metrics of its lines as they were, and
    // what is bound to them need not be worked out again.
    const bool sameLines = metrics.ascent() == ascent() && metrics.descent() == descent() &&
                           metrics.lineSpacing() == lineSpacing() && font.pixelSize() == font_.pixelSize();
    font_ = font;
    metrics_ = metrics;
    if (sameLines) return;
    emit metricsChanged();
    followLineHeight();
    followLayout();
}

void LineMetrics::followLineHeight() {
    if (!complete_) return;
    const qreal room = std::max<qreal>(0, lineSpacing() * (1 - textReal(textMembers(*text_).lineHeight)));
    if (room == unheldRoom_) return;
    unheldRoom_ = room;
    emit unheldRoomChanged();
}

// Only a line whose face stands less high above its baseline than the family's own sags: the Devanagari face, whose
// letters hang from a headline and which keeps deep room below them, drawn lower by the difference between where the
// two baselines stand from their lines' middles.
void LineMetrics::followLayout() {
    // A text that is not laid out yet has no first line, and no height.
    if (!complete_) return;
    const TextMembers& members = textMembers(*text_);
    const qreal contentHeight = textReal(members.contentHeight);
    if (contentHeight <= 0) return;
    const qreal firstAscent = text_->baselineOffset() - textReal(members.topPadding);
    qreal sag = 0;
    if (firstAscent < ascent() - 1) {
        const int lineCount = textValue<int>(members.lineCount);
        const qreal naturalLine = contentHeight / (std::max(0, lineCount - 1) * textReal(members.lineHeight) + 1);
        sag = std::max<qreal>(0, (ascent() - descent() - (2 * firstAscent - naturalLine)) / 2);
    }
    if (sag == sag_) return;
    sag_ = sag;
    emit sagChanged();
    const qreal lower = std::floor(sag_ + 0.5);
    if (!drawnLower_ && lower == 0) return;
    if (!drawnLower_) {
        drawnLower_ = new Sag(this);
        drawnLower_->appendToItem(text_);
    }
    drawnLower_->setY(lower);
}

}  // namespace taldris
