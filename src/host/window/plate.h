#pragma once

#include <QColor>
#include <QQuickItem>

// A filled rectangle with rounded corners and an edge, as Qt's Rectangle draws one, whose corners are drawn once for
// every look and then shared. The software renderer draws a Rectangle's four corners into a picture of its own as the
// rectangle is made, which cost a screen's first frame more than all its buttons' other drawing.
namespace taldris {

// `border` in QML: the edge's colour and width.
class PlateEdge : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER color NOTIFY changed)
    Q_PROPERTY(qreal width MEMBER width NOTIFY changed)

public:
    using QObject::QObject;

    // As a Rectangle's border, it is drawn once it has a colour, a pixel wide unless it is given a width.
    QColor color = Qt::transparent;
    qreal width = 1;

signals:
    void changed();
};

// `Plate` in QML, with a Rectangle's `color`, `radius` and `border`.
class Plate : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY lookChanged)
    Q_PROPERTY(taldris::PlateEdge* border READ border CONSTANT)

public:
    explicit Plate(QQuickItem* parent = nullptr);

    // Makes `Plate` part of `import Taldris`.
    static void registerType();

    PlateEdge* border() { return &edge_; }

    // How it looks, all that its drawing needs.
    struct Look {
        QColor fill;
        QColor edge;
        int edgeWidth = 0;
        int radius = 0;

        bool operator==(const Look&) const = default;
    };

signals:
    void lookChanged();

private:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    Look look() const;

    QColor color_ = Qt::white;
    qreal radius_ = 0;
    PlateEdge edge_;
};

}  // namespace taldris
