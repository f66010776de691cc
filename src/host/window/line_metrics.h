#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QObject>
#include <QQmlParserStatus>
#include <QQuickItem>

// `LineMetrics` in QML, made inside a Text: the metrics of its font, and how far a line set in a face that stands
// lower than the family's own sags (PlainText.qml says why). It follows the text's font and layout through their
// signals, where a FontMetrics, a binding of its sag and a Translate cost every text of every screen far more to make.
namespace taldris {

class Sag;

class LineMetrics : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(qreal ascent READ ascent NOTIFY metricsChanged)
    Q_PROPERTY(qreal descent READ descent NOTIFY metricsChanged)
    Q_PROPERTY(qreal lineSpacing READ lineSpacing NOTIFY metricsChanged)
    Q_PROPERTY(qreal heldShare READ heldShare NOTIFY metricsChanged)
    Q_PROPERTY(qreal unheldRoom READ unheldRoom NOTIFY unheldRoomChanged)
    Q_PROPERTY(qreal sag READ sag NOTIFY sagChanged)

public:
    explicit LineMetrics(QObject* parent = nullptr);

    // Makes `LineMetrics` part of `import Taldris`.
    static void registerType();

    qreal ascent() const { return metrics_.ascent(); }
    qreal descent() const { return metrics_.descent(); }
    qreal lineSpacing() const { return metrics_.lineSpacing(); }
    // The share of the font's room between lines that a line keeps: a font that keeps far more than its letters
    // need, as the Arabic one does, is held to the most that the others keep.
    qreal heldShare() const;
    // What the text's line height leaves of the font's line spacing.
    qreal unheldRoom() const { return unheldRoom_; }
    qreal sag() const { return sag_; }

    // Measured in the text's font as it is now: a binding that measures may run on a change of the font before the
    // metrics hear of it, and would not run again once they had.
    Q_INVOKABLE qreal advanceWidth(const QString& text) const;

    void classBegin() override;
    void componentComplete() override;

signals:
    void metricsChanged();
    void unheldRoomChanged();
    void sagChanged();

private slots:
    void followFont();
    void followLineHeight();
    void followLayout();

private:
    template <typename Value>
    Value textValue(int property) const;
    QFont textFont() const;
    qreal textReal(int property) const;

    QQuickItem* text_ = nullptr;
    // Until the text's bindings have set its font, the metrics follow nothing, and what is bound to them reads the
    // metrics of no font in particular, once.
    bool complete_ = false;
    QFont font_;
    QFontMetricsF metrics_{font_};
    qreal unheldRoom_ = 0;
    qreal sag_ = 0;
    // Made for the first line that sags, and kept.
    Sag* drawnLower_ = nullptr;
};

}  // namespace taldris
