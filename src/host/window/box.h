#pragma once

#include <QQuickItem>
#include <vector>

// Rows and columns in which widths flow down and heights flow up, which is what wrapping texts need. Qt 6.4's own
// layouts keep stale heights when such texts are nested.
namespace taldris {

// `Layout` in QML: how an item wants to stand in its box.
class Placement : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool fillWidth MEMBER fillWidth NOTIFY changed)
    Q_PROPERTY(bool fillHeight MEMBER fillHeight NOTIFY changed)
    Q_PROPERTY(qreal preferredWidth MEMBER preferredWidth NOTIFY changed)
    Q_PROPERTY(qreal preferredHeight MEMBER preferredHeight NOTIFY changed)
    Q_PROPERTY(qreal minimumHeight MEMBER minimumHeight NOTIFY changed)
    Q_PROPERTY(Qt::Alignment alignment MEMBER alignment NOTIFY changed)
    QML_ATTACHED(Placement)

public:
    explicit Placement(QObject* item = nullptr);
    static Placement* qmlAttachedProperties(QObject* item) { return new Placement(item); }

    bool fillWidth = false;
    bool fillHeight = false;  // in a row
    // Below 0, the item's implicit size holds.
    qreal preferredWidth = -1;
    qreal preferredHeight = -1;
    qreal minimumHeight = 0;
    Qt::Alignment alignment;

signals:
    void changed();
};

// Places its visible children below each other, or side by side.
class Box : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool horizontal MEMBER horizontal_ NOTIFY arrangementChanged)
    Q_PROPERTY(bool mirrored MEMBER mirrored_ NOTIFY arrangementChanged)
    Q_PROPERTY(qreal spacing MEMBER spacing_ NOTIFY arrangementChanged)

public:
    explicit Box(QQuickItem* parent = nullptr);
    ~Box() override;

    // Makes `Box` and `Layout` part of `import Taldris`.
    static void registerTypes();
    // Arranges the boxes in an item that are waiting for the window to, so that its implicit height is its last one.
    static void arrangeBoxesIn(QQuickItem& item);

signals:
    void arrangementChanged();

private:
    struct Member {
        QQuickItem* item;
        const Placement* placement;
        qreal naturalWidth;

        qreal naturalHeight() const;
    };

    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void updatePolish() override;

    void rearrange();
    // Gives the members their widths while the box is being made, before the window arranges it.
    void passWidthDown();
    void passWidthDownColumn(const std::vector<Member>& members);
    void passWidthAlongRow(const std::vector<Member>& members);
    void fillColumn(QQuickItem& item);
    // Asks the window to arrange the box before its next frame.
    void schedule();
    void arrange();
    std::vector<Member> members() const;
    qreal gaps(const std::vector<Member>& members) const;
    void arrangeColumn(const std::vector<Member>& members);
    void arrangeRow(const std::vector<Member>& members);
    std::vector<qreal> rowWidths(const std::vector<Member>& members) const;
    void setStart(QQuickItem& item, qreal start) const;

    bool horizontal_ = false;
    bool mirrored_ = false;
    qreal spacing_ = 0;
    bool isArranging_ = false;
    bool isScheduled_ = false;
};

}  // namespace taldris
