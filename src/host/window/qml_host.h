#pragma once

#include <QDir>
#include <QFont>
#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

#include "engine/scene.h"

namespace taldris {

// `Host` in QML: how texts are drawn, and where pictures lie.
class QmlHost : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString fontFamily READ fontFamily NOTIFY styleChanged)
    Q_PROPERTY(bool rightToLeft READ isRightToLeft NOTIFY styleChanged)
    Q_PROPERTY(bool italics READ hasItalics NOTIFY styleChanged)
    Q_PROPERTY(bool readerOn MEMBER readerOn_ NOTIFY styleChanged)

public:
    explicit QmlHost(const QString& assets);

    // Makes this object `Host` of `import Taldris` in that engine. A singleton's properties are read far sooner than a
    // context property's, and every text and picture reads some.
    void serve(QQmlEngine& engine);

    // True when that changed anything.
    bool setStyle(const TextStyle& style, bool readerOn);

    Q_INVOKABLE QUrl spriteUrl(const QString& sprite) const;
    Q_INVOKABLE QUrl textureUrl(const QString& path) const;
    // The lines of a drawn text, each a label and its value at the language's separator or at one of the values that
    // its label gives: see factsOf.
    Q_INVOKABLE QVariantList facts(const QString& text, const QStringList& values = {}) const;
    // A drawn text set apart into the values that its label gives, where it starts with them: see valuesOf.
    Q_INVOKABLE QStringList pieces(const QString& text, const QStringList& values) const;
    // Whether a drawn text is one of the style's lines in the game's voice, marks and held spaces aside.
    Q_INVOKABLE bool isTagline(const QString& text) const;
    // How far a caption in that font and at that width must loosen its text, from 0, not at all, to 2, everywhere,
    // and the text loosened that far: see loosening.h.
    Q_INVOKABLE int loosening(const QString& text, const QFont& font, qreal width) const;
    Q_INVOKABLE QString loosened(const QString& text, int level, const QFont& font, qreal width) const;
    // Where an evened caption in that font and at that width breaks, or -1, and the widest piece that it may not
    // break: see evened_lines.h.
    Q_INVOKABLE int pauseBreak(const QString& text, const QFont& font, qreal width, qreal whole) const;
    Q_INVOKABLE qreal widestWhole(const QString& text, const QFont& font) const;
    Q_INVOKABLE int nameBreak(const QString& text, const QFont& font, qreal width, qreal lineRoom) const;
    Q_INVOKABLE QVariantList paragraphBreaks(const QString& text, const QFont& font, qreal width) const;
    // Arranges the boxes in a newly made item at once, rather than before the next frame, so that its height can be
    // read: a list's first row stands in for the height of those that it has not made.
    Q_INVOKABLE void arrange(QQuickItem* item) const;

signals:
    void styleChanged();

private:
    QString fontFamily() const;
    bool isRightToLeft() const { return style_.rightToLeft; }
    bool hasItalics() const { return style_.italics; }

    QDir assets_;
    TextStyle style_;
    QSet<QString> taglines_;
    static constexpr qsizetype taglineMarks = 8;
    qsizetype longestTagline_ = 0;
    bool readerOn_ = false;
};

}  // namespace taldris
