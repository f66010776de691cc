#include "host/window/qml_host.h"

#include <QFont>
#include <QRegularExpression>
#include <algorithm>

#include "host/window/box.h"
#include "host/window/evened_lines.h"
#include "host/window/facts.h"
#include "host/window/loosening.h"
#include "host/window/sprite_images.h"

namespace taldris {
namespace {

const QString sheetExtension = ".png";
// The engine's own host, for the singleton's maker, which is one for every engine.
const char* const hostProperty = "taldrisHost";

}  // namespace

QmlHost::QmlHost(const QString& assets) : assets_(assets) {
    // Left to itself, Qt draws Chinese with Japanese letter forms, and the digits in Hebrew with any font at hand.
    // Hindi is written in the built-in font, which leaves its letters to the Devanagari one. That one, drawing a line
    // of Hindi, passes the signs that it lacks, such as "•" and "$", to the next face in this list, which must be the
    // built-in one again: the Chinese face draws them wide and with its taller lines.
    QFont::insertSubstitutions("Noto Sans", {"Noto Sans Devanagari", "Noto Sans", "Noto Sans CJK SC"});
    QFont::insertSubstitution("Noto Sans Hebrew", "Noto Sans");
}

void QmlHost::serve(QQmlEngine& engine) {
    [[maybe_unused]] static const bool registered = [] {
        qmlRegisterSingletonType<QmlHost>("Taldris", 1, 0, "Host", [](QQmlEngine* engine, QJSEngine*) -> QObject* {
            auto* host = engine->property(hostProperty).value<QmlHost*>();
            QJSEngine::setObjectOwnership(host, QJSEngine::CppOwnership);
            return host;
        });
        return true;
    }();
    engine.setProperty(hostProperty, QVariant::fromValue(this));
}

bool QmlHost::setStyle(const TextStyle& style, bool readerOn) {
    if (style == style_ && readerOn == readerOn_) return false;
    style_ = style;
    readerOn_ = readerOn;
    taglines_.clear();
    longestTagline_ = 0;
    for (const std::string& line : style.taglines) {
        taglines_.insert(QString::fromStdString(line));
        // A drawn text may carry a direction mark at the start of each line, and little more.
        longestTagline_ = std::max(longestTagline_, QString::fromStdString(line).size() + taglineMarks);
    }
    emit styleChanged();
    return true;
}

bool QmlHost::isTagline(const QString& text) const {
    if (taglines_.isEmpty() || text.size() > longestTagline_) return false;
    static const QRegularExpression marks(
        QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2060}\\x{2066}-\\x{2069}]"));
    return taglines_.contains(QString(text).replace(QChar(0xA0), u' ').remove(marks).trimmed());
}

int QmlHost::loosening(const QString& text, const QFont& font, qreal width) const {
    return int(looseningFor(text, QFontMetricsF(font), width));
}

QString QmlHost::loosened(const QString& text, int level, const QFont& font, qreal width) const {
    return taldris::loosened(text, Loosening(std::clamp(level, 0, int(Loosening::everywhere))), QFontMetricsF(font),
                             width);
}

int QmlHost::pauseBreak(const QString& text, const QFont& font, qreal width, qreal whole) const {
    return int(taldris::pauseBreak(text, QFontMetricsF(font), width, whole));
}

qreal QmlHost::widestWhole(const QString& text, const QFont& font) const {
    return taldris::widestWhole(text, QFontMetricsF(font));
}

int QmlHost::nameBreak(const QString& text, const QFont& font, qreal width, qreal lineRoom) const {
    return int(taldris::nameBreak(text, QFontMetricsF(font), width, lineRoom));
}

QVariantList QmlHost::paragraphBreaks(const QString& text, const QFont& font, qreal width) const {
    QVariantList breaks;
    for (const qsizetype at : taldris::paragraphBreaks(text, QFontMetricsF(font), width)) breaks.append(int(at));
    return breaks;
}

void QmlHost::arrange(QQuickItem* item) const {
    if (item) Box::arrangeBoxesIn(*item);
}

QUrl QmlHost::spriteUrl(const QString& sprite) const {
    return sprite.isEmpty() ? QUrl() : QUrl(QString("image://%1/%2").arg(SpriteImages::scheme, sprite));
}

// The game's own sheets are kept at the size that they are drawn; any other picture, such as a screenshot to share, is
// read from its file.
QUrl QmlHost::textureUrl(const QString& path) const {
    if (path.isEmpty()) return {};
    if (QDir::isRelativePath(path) && path.endsWith(sheetExtension)) {
        return QUrl(QString("image://%1/%2").arg(SpriteImages::sheetScheme, path.chopped(sheetExtension.size())));
    }
    return QUrl::fromLocalFile(assets_.absoluteFilePath(path));
}

QVariantList QmlHost::facts(const QString& text, const QStringList& values) const {
    QVariantList lines;
    for (const Fact& fact : factsOf(text, QString::fromStdString(style_.labelSeparator), values)) {
        lines.append(QVariantMap{{"label", fact.label}, {"value", fact.value}});
    }
    return lines;
}

QStringList QmlHost::pieces(const QString& text, const QStringList& values) const {
    return valuesOf(text, values);
}

// "Fonts/NotoSansThai-Regular" is installed as the family "Noto Sans Thai", and "Fonts/NotoSansCJKtc-Regular" as
// "Noto Sans CJK TC" (and "…CJKsc…" as "Noto Sans CJK SC"), faces of one collection.
QString QmlHost::fontFamily() const {
    QString script = QString::fromStdString(style_.font).section("NotoSans", 1).section(u'-', 0, 0);
    if (script.startsWith("CJK")) script = "CJK " + script.mid(3).toUpper();
    return ("Noto Sans " + script).trimmed();
}

}  // namespace taldris
