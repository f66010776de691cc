#include "host/window/item_finder.h"

#include <QCoreApplication>

namespace taldris {
namespace {

// A page names its scroll view `scroll`; every other component names its widget `of`.
bool shows(const QQuickItem& item, const QObject* proxy) {
    return item.property("of").value<QObject*>() == proxy || item.property("scroll").value<QObject*>() == proxy;
}

// An item that can be used goes before one that only hides with the widget, and a visible one before a hidden one.
void findBest(QQuickItem& item, const QObject* proxy, QQuickItem*& best) {
    const auto rank = [](const QQuickItem& candidate) {
        return std::pair(candidate.isVisible(), candidate.activeFocusOnTab());
    };
    if (shows(item, proxy) && (!best || rank(item) > rank(*best))) best = &item;
    for (QQuickItem* child : item.childItems()) findBest(*child, proxy, best);
}

void scrollOnceTo(QQuickItem& item) {
    for (QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
        if (above->objectName() != "scroller") continue;
        QMetaObject::invokeMethod(above, "reveal", Q_ARG(QVariant, QVariant::fromValue(&item)));
    }
    drawNow(*item.window());
}

// The rows that a scroll makes take their true heights, which moves whatever lies below them.
void scrollTo(QQuickItem& item) {
    constexpr int mostPasses = 10;
    for (int pass = 0; pass < mostPasses; ++pass) {
        const QPointF before = item.mapToScene({});
        scrollOnceTo(item);
        if (item.mapToScene({}) == before) return;
    }
}

// A row is made only once its place in the list is near the view.
void revealRow(Desktop& desktop, Node& row) {
    QQuickItem* list = revealItem(desktop, *row.parent());
    const auto* listProxy = dynamic_cast<WidgetProxy*>(&desktop.bridge().proxyOf(*row.parent()));
    if (!list || !listProxy) return;
    const int index = listProxy->indexOfRow(row);
    QVariant slot;
    QMetaObject::invokeMethod(list, "slotAt", Q_RETURN_ARG(QVariant, slot), Q_ARG(QVariant, index));
    if (auto* place = slot.value<QQuickItem*>()) scrollTo(*place);
}

}  // namespace

void drawNow(QQuickWindow& window) {
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &request);
}

QQuickItem* revealItem(Desktop& desktop, Node& widget) {
    drawNow(desktop.window());
    Node* row = widget.parent();
    while (row && !dynamic_cast<Row*>(row)) row = row->parent();
    if (row) revealRow(desktop, *row);

    // A row is no widget, and no item shows it.
    const QObject* proxy = desktop.bridge().widgetObjectOf(widget);
    if (!proxy) return nullptr;
    QQuickItem* item = nullptr;
    findBest(*desktop.window().contentItem(), proxy, item);
    if (item && !dynamic_cast<RowList*>(&widget)) scrollTo(*item);
    return item;
}

}  // namespace taldris
