#include "host/window/box.h"

#include <QScopedValueRollback>

namespace taldris {
namespace {

qreal offsetFor(Qt::Alignment alignment, Qt::Alignment centre, Qt::Alignment end, qreal room) {
    return std::round(alignment & centre ? room / 2 : alignment & end ? room : 0);
}

// The highest whole level at which the widths still fit. They grow with the level.
int highestLevel(qreal room, const std::function<qreal(int level)>& totalWidthAt) {
    int fitting = 0;
    for (int tooHigh = static_cast<int>(room) + 1; tooHigh - fitting > 1;) {
        const int middle = (fitting + tooHigh) / 2;
        (totalWidthAt(middle) <= room ? fitting : tooHigh) = middle;
    }
    return fitting;
}

}  // namespace

Placement::Placement(QObject* item) : QObject(item) {
    connect(this, &Placement::changed, [item] {
        const auto* placed = qobject_cast<QQuickItem*>(item);
        if (placed && placed->parentItem()) placed->parentItem()->polish();
    });
}

qreal Box::Member::naturalHeight() const {
    const qreal wanted = placement->preferredHeight >= 0 ? placement->preferredHeight : item->implicitHeight();
    return std::ceil(std::max(wanted, placement->minimumHeight));
}

Box::Box(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &Box::arrangementChanged, this, &Box::rearrange);
}

Box::~Box() {
    for (QQuickItem* item : childItems()) item->disconnect(this);
}

void Box::registerTypes() {
    qmlRegisterType<Box>("Taldris", 1, 0, "Box");
    qmlRegisterUncreatableType<Placement>("Taldris", 1, 0, "Layout", "Layout is only attached");
}

void Box::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemChildAddedChange) {
        for (const auto signal :
             {&QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged, &QQuickItem::visibleChanged}) {
            connect(data.item, signal, this, &Box::rearrange);
        }
        // A box reads its members' natural sizes. A Qt text that nobody has asked for its own yet lays itself out
        // without measuring it when it completes, and then once more when first asked. Asked here, while it is still
        // being made, it measures it in the layout that it makes as it completes.
        data.item->implicitWidth();
        if (!horizontal_) fillColumn(*data.item);
    }
    if (change == ItemChildRemovedChange) data.item->disconnect(this);
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange || change == ItemVisibleHasChanged) {
        rearrange();
    }
}

void Box::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.width() != before.width()) passWidthDown();
    if (now.size() != before.size()) schedule();
}

// What the children do while they are being placed is read in the same pass. A column's members fill it whatever
// their sizes, but a row's filling member takes what the others leave.
void Box::rearrange() {
    if (horizontal_) passWidthDown();
    if (!isArranging_) schedule();
}

// A box and its members are made together, and the members complete first: a text laid itself out then without its
// width, and again once the window had arranged the box, shaping its letters each time. So while the box is being
// made it gives its width at once to the members whose widths follow from it alone, as their sizes come: every
// member that fills a column, and the one member that fills a row, which takes what the others leave. Their texts
// are then laid out once, at that width, as they complete. The window still arranges the box as ever.
void Box::passWidthDown() {
    if (isComponentComplete() || width() <= 0) return;
    const std::vector<Member> shown = members();
    horizontal_ ? passWidthAlongRow(shown) : passWidthDownColumn(shown);
}

void Box::passWidthDownColumn(const std::vector<Member>& members) {
    for (const Member& member : members) {
        if (member.placement->fillWidth) member.item->setWidth(width());
    }
}

// A member that joins a column that is being made, as a repeater's do.
void Box::fillColumn(QQuickItem& item) {
    if (isComponentComplete() || width() <= 0) return;
    const auto* placement = static_cast<const Placement*>(qmlAttachedPropertiesObject<Placement>(&item, false));
    if (placement && placement->fillWidth) item.setWidth(width());
}

// Only those that fill it: a text that does not is as wide as itself, which it measures only as it completes.
void Box::passWidthAlongRow(const std::vector<Member>& members) {
    const std::vector<qreal> widths = rowWidths(members);
    for (std::size_t index = 0; index < members.size(); ++index) {
        if (members[index].placement->fillWidth && widths[index] > 0) members[index].item->setWidth(widths[index]);
    }
}

void Box::schedule() {
    isScheduled_ = true;
    polish();
}

// The window polishes the items that asked last first, which are the innermost: each box would be arranged at the
// width that it had before the boxes around it set its own, and its texts laid out at each of those widths, wrapping
// one letter to a line when a box starts a pixel wide. So the boxes around it that are still to be arranged go first,
// from the outermost in, and each arranges those inside it as it sets their widths: widths flow down and heights up
// in one pass.
void Box::updatePolish() {
    std::vector<Box*> outer;
    for (QQuickItem* above = parentItem(); above; above = above->parentItem()) {
        if (auto* box = qobject_cast<Box*>(above); box && box->isScheduled_) outer.push_back(box);
    }
    for (auto box = outer.rbegin(); box != outer.rend(); ++box) (*box)->arrange();
    arrange();
}

void Box::arrange() {
    isScheduled_ = false;
    if (!isVisible()) return;
    const std::vector<Member> shown = members();
    qreal natural = horizontal_ ? gaps(shown) : 0;
    for (const Member& member : shown) {
        natural = horizontal_ ? natural + member.naturalWidth : std::max(natural, member.naturalWidth);
    }
    setImplicitWidth(natural);
    if (width() <= 0 && !shown.empty()) return;

    const QScopedValueRollback arranging(isArranging_, true);
    horizontal_ ? arrangeRow(shown) : arrangeColumn(shown);
}

std::vector<Box::Member> Box::members() const {
    static const Placement unplaced;
    std::vector<Member> shown;
    for (QQuickItem* item : childItems()) {
        if (!item->isVisible() || item->inherits("QQuickRepeater")) continue;
        const auto* placement = static_cast<const Placement*>(qmlAttachedPropertiesObject<Placement>(item, false));
        if (!placement) placement = &unplaced;
        const qreal wanted = placement->preferredWidth >= 0 ? placement->preferredWidth : item->implicitWidth();
        shown.push_back({item, placement, std::ceil(wanted)});
    }
    return shown;
}

qreal Box::gaps(const std::vector<Member>& members) const {
    return members.empty() ? 0 : spacing_ * static_cast<qreal>(members.size() - 1);
}

void Box::arrangeColumn(const std::vector<Member>& members) {
    // An item with nothing in it leaves no gap either.
    const auto advanceOf = [this](const Member& member) {
        return member.naturalHeight() > 0 ? member.naturalHeight() + spacing_ : 0;
    };
    qreal total = 0;
    for (const Member& member : members) {
        member.item->setWidth(member.placement->fillWidth ? width() : std::min(width(), member.naturalWidth));
        arrangeBoxesIn(*member.item);
        total += advanceOf(member);
    }
    total = std::max(0.0, total - spacing_);
    setImplicitHeight(total);

    // A column that was made taller than it needs keeps its content in the middle.
    qreal top = std::round(std::max(0.0, height() - total) / 2);
    for (const Member& member : members) {
        const qreal room = width() - member.item->width();
        setStart(*member.item, offsetFor(member.placement->alignment, Qt::AlignHCenter, Qt::AlignRight, room));
        member.item->setY(top);
        member.item->setHeight(member.naturalHeight());
        top += advanceOf(member);
    }
}

// Spare room goes to the narrowest of the items that fill, and missing room is taken from the widest of all.
std::vector<qreal> Box::rowWidths(const std::vector<Member>& members) const {
    qreal natural = gaps(members);
    for (const Member& member : members) natural += member.naturalWidth;
    const bool isCrowded = natural > width();
    const auto widthAt = [isCrowded](const Member& member, int level) {
        if (isCrowded) return std::min<qreal>(member.naturalWidth, level);
        return member.placement->fillWidth ? std::max<qreal>(member.naturalWidth, level) : member.naturalWidth;
    };
    const int level = highestLevel(width() - gaps(members), [&](int tried) {
        qreal total = 0;
        for (const Member& member : members) total += widthAt(member, tried);
        return total;
    });
    std::vector<qreal> widths;
    for (const Member& member : members) widths.push_back(widthAt(member, level));
    return widths;
}

void Box::arrangeRow(const std::vector<Member>& members) {
    const std::vector<qreal> widths = rowWidths(members);
    qreal tallest = 0;
    for (std::size_t index = 0; index < members.size(); ++index) {
        const Member& member = members[index];
        member.item->setWidth(widths[index]);
        arrangeBoxesIn(*member.item);
        tallest = std::max(tallest, member.naturalHeight());
    }
    setImplicitHeight(tallest);

    qreal start = 0;
    for (const Member& member : members) {
        const Qt::Alignment vertical = member.placement->alignment & Qt::AlignVertical_Mask;
        member.item->setHeight(member.placement->fillHeight ? height() : member.naturalHeight());
        member.item->setY(offsetFor(vertical ? vertical : Qt::AlignVCenter, Qt::AlignVCenter, Qt::AlignBottom,
                                    height() - member.item->height()));
        setStart(*member.item, start);
        start += member.item->width() + spacing_;
    }
}

// An item whose width has just been set is measured once the boxes in it have been arranged at that width, so that
// the height read is its last one and not one from before.
void Box::arrangeBoxesIn(QQuickItem& item) {
    if (auto* box = qobject_cast<Box*>(&item)) {
        if (box->isScheduled_) box->arrange();
        return;
    }
    for (QQuickItem* child : item.childItems()) arrangeBoxesIn(*child);
}

void Box::setStart(QQuickItem& item, qreal start) const {
    item.setX(mirrored_ ? width() - start - item.width() : start);
}

}  // namespace taldris
