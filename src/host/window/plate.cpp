#include "host/window/plate.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRectangleNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <cmath>
#include <map>
#include <tuple>

namespace taldris {
namespace {

// The looks whose corners are kept: a screen shows a few, and a press or a focus a few more.
constexpr std::size_t keptCorners = 64;

auto keyOf(const Plate::Look& look) {
    return std::tuple(look.fill.rgba64(), look.edge.rgba64(), look.edgeWidth, look.radius);
}

// A circle of the radius in the edge's colour, and inside it one smaller by the edge's width in the fill's: each
// quarter is one corner. Painted over the edge, the fill replaces it, so that a fill of part opacity does not show the
// edge through it.
QImage paintCorners(const Plate::Look& look) {
    const int side = 2 * look.radius;
    QImage corners(side, side, QImage::Format_ARGB32_Premultiplied);
    corners.fill(Qt::transparent);
    QPainter painter(&corners);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (look.edgeWidth > 0) {
        painter.setBrush(look.edge);
        painter.drawRoundedRect(QRectF(0, 0, side, side), look.radius, look.radius);
    }
    const int inner = look.radius - look.edgeWidth;
    if (inner > 0) {
        painter.setBrush(look.fill);
        painter.drawRoundedRect(QRectF(look.edgeWidth, look.edgeWidth, 2 * inner, 2 * inner), inner, inner);
    }
    return corners;
}

const QImage& cornersOf(const Plate::Look& look) {
    static std::map<decltype(keyOf(look)), QImage> kept;
    const auto key = keyOf(look);
    if (const auto found = kept.find(key); found != kept.end()) return found->second;
    if (kept.size() >= keptCorners) kept.clear();
    return kept.emplace(key, paintCorners(look)).first->second;
}

// Draws a plate of that size at the painter's origin: the corners from their picture, and the rest as bands of the
// edge's colour and the fill's.
void paint(QPainter& painter, const QSizeF& size, const Plate::Look& look) {
    const qreal width = size.width(), height = size.height();
    const int radius = look.radius, edge = look.edgeWidth;
    if (radius > 0) {
        const QImage& corners = cornersOf(look);
        painter.drawImage(QRectF(0, 0, radius, radius), corners, QRectF(0, 0, radius, radius));
        painter.drawImage(QRectF(width - radius, 0, radius, radius), corners, QRectF(radius, 0, radius, radius));
        painter.drawImage(QRectF(0, height - radius, radius, radius), corners, QRectF(0, radius, radius, radius));
        painter.drawImage(QRectF(width - radius, height - radius, radius, radius), corners,
                          QRectF(radius, radius, radius, radius));
    }
    // A square plate's edge runs along its top and bottom, and its sides stand between them.
    const qreal across = width - 2 * radius, middle = std::max(radius, edge), down = height - 2 * middle;
    const auto fillBand = [&](const QRectF& band, const QColor& colour) {
        if (!band.isEmpty() && colour.alpha() > 0) painter.fillRect(band, colour);
    };
    // Above and below the middle, between the corners.
    fillBand(QRectF(radius, 0, across, edge), look.edge);
    fillBand(QRectF(radius, edge, across, radius - edge), look.fill);
    fillBand(QRectF(radius, height - radius, across, radius - edge), look.fill);
    fillBand(QRectF(radius, height - edge, across, edge), look.edge);
    // The middle, from side to side.
    fillBand(QRectF(0, middle, edge, down), look.edge);
    fillBand(QRectF(edge, middle, width - 2 * edge, down), look.fill);
    fillBand(QRectF(width - edge, middle, edge, down), look.edge);
}

// Paints with the software renderer's own painter, as that renderer lets a node do.
class PlateNode : public QSGRenderNode {
public:
    explicit PlateNode(QQuickWindow& window) : window_(window) {}

    void set(const QSizeF& size, const Plate::Look& look) {
        size_ = size;
        look_ = look;
        markDirty(QSGNode::DirtyMaterial);
    }

    void render(const RenderState* state) override {
        auto* painter = static_cast<QPainter*>(
            window_.rendererInterface()->getResource(&window_, QSGRendererInterface::PainterResource));
        // What is to be drawn of it this frame, in the window: nothing, where it is scrolled out of view.
        const QRegion* clip = state->clipRegion();
        if (!painter || (clip && clip->isEmpty())) return;
        painter->save();
        if (clip) painter->setClipRegion(*clip, Qt::ReplaceClip);
        painter->setTransform(matrix()->toTransform());
        painter->setOpacity(inheritedOpacity());
        paint(*painter, size_, look_);
        painter->restore();
    }

    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return {QPointF(), size_}; }

private:
    QQuickWindow& window_;
    QSizeF size_;
    Plate::Look look_;
};

}  // namespace

Plate::Plate(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &Plate::lookChanged, this, &QQuickItem::update);
    connect(&edge_, &PlateEdge::changed, this, &QQuickItem::update);
}

void Plate::registerType() {
    qmlRegisterType<Plate>("Taldris", 1, 0, "Plate");
    // What every item has, such as `activeFocusOnTab`, which Qt adds to its items in revisions of its own module.
    qmlRegisterRevision<QQuickItem, 254>("Taldris", 1, 0);
    qmlRegisterUncreatableType<PlateEdge>("Taldris", 1, 0, "PlateEdge", "A plate's edge is its border");
}

// Pixels are whole: a Rectangle, too, draws its corners and its edge at whole sizes. An edge is no wider than the
// corners' radius, which is no more than half the shorter side.
Plate::Look Plate::look() const {
    Look look{.fill = color_, .edge = edge_.color};
    const int shortSide = static_cast<int>(std::floor(std::min(width(), height())));
    look.radius = std::clamp(static_cast<int>(std::floor(radius_)), 0, shortSide / 2);
    const int widestEdge = look.radius > 0 ? look.radius : shortSide / 2;
    look.edgeWidth = std::clamp(static_cast<int>(std::round(edge_.width)), 0, widestEdge);
    if (look.edgeWidth == 0 || look.edge.alpha() == 0) {
        look.edgeWidth = 0;
        look.edge = Qt::transparent;
    }
    return look;
}

QSGNode* Plate::updatePaintNode(QSGNode* node, UpdatePaintNodeData* /*data*/) {
    if (width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    // Another renderer than the software one, which a developer may choose, draws it square.
    if (window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software) {
        auto* square = node ? static_cast<QSGRectangleNode*>(node) : window()->createRectangleNode();
        square->setRect(boundingRect());
        square->setColor(color_);
        return square;
    }
    auto* plate = node ? static_cast<PlateNode*>(node) : new PlateNode(*window());
    plate->set(size(), look());
    return plate;
}

}  // namespace taldris
