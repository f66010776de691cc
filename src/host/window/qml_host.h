#pragma once

#include <QDir>
#include <QObject>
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
    Q_PROPERTY(bool readerOn MEMBER readerOn_ NOTIFY styleChanged)
    Q_PROPERTY(QStringList taglines READ taglines NOTIFY styleChanged)

public:
    explicit QmlHost(const QString& assets);

    // True when that changed anything.
    bool setStyle(const TextStyle& style, bool readerOn);

    Q_INVOKABLE QUrl spriteUrl(const QString& sprite) const;
    Q_INVOKABLE QUrl textureUrl(const QString& path) const;
    // The lines of a drawn text, each a label and its value at the language's separator: see factsOf.
    Q_INVOKABLE QVariantList facts(const QString& text) const;

signals:
    void styleChanged();

private:
    QString fontFamily() const;
    bool isRightToLeft() const { return style_.rightToLeft; }
    QStringList taglines() const;

    QDir assets_;
    TextStyle style_;
    bool readerOn_ = false;
};

}  // namespace taldris
