/*
 * Stands between the engine's nodes and the QML that shows them. Each node asked for gets one
 * proxy, which observes it; a change queues the proxy, and publishChanges later emits the signals
 * that make QML read again. Clicks and edits go the other way, straight to the node and then to
 * onInput. Texts leave through handedOver, which notes their scripts, so that takeUnusedScripts
 * can tell when font faces have long gone unused. A proxy may outlive its node: release detaches
 * it and sweep deletes it.
 */
#include "host/window/bridge.h"

#include <QJSEngine>
#include <array>

#include "engine/scene.h"
#include "host/window/drawn_text.h"

namespace taldris {
namespace {

// "a\r\nb" becomes "a\nb"; a carriage return standing alone simply vanishes.
QString withPlainLineBreaks(const std::string& text) {
    return QString::fromStdString(text).remove(u'\r');
}

// Latin, Greek and Cyrillic are drawn in the built-in face, which every language keeps open for its signs: a screen
// without them leaves no face unused. In Arabic, a screen without a Latin name among eight closed every face, and the
// screens after it drew their Arabic letters again, three times in a pass over every screen.
const Scripts inBuiltInFace = [] {
    Scripts scripts;
    for (const QChar::Script script : {QChar::Script_Latin, QChar::Script_Greek, QChar::Script_Cyrillic})
        scripts.set(script);
    return scripts;
}();

}  // namespace

// Digits, spaces and punctuation belong to no script of their own: "Ab 12" gives Latin alone, and
// "12" gives an empty set.
Scripts scriptsOf(const QString& text) {
    static constexpr std::array inNone{QChar::Script_Unknown, QChar::Script_Inherited, QChar::Script_Common};
    Scripts scripts;
    for (qsizetype index = 0; index < text.size(); ++index) {
        char32_t letter = text[index].unicode();
        // A character beyond U+FFFF takes two units, and its script can be looked up only once
        // they are joined.
        if (QChar::isHighSurrogate(letter) && index + 1 < text.size() && text[index + 1].isLowSurrogate()) {
            letter = QChar::surrogateToUcs4(text[index], text[index + 1]);
            ++index;
        }
        scripts.set(QChar::script(letter));
    }
    for (const QChar::Script none : inNone) scripts.reset(none);
    return scripts;
}

Proxy::Proxy(Bridge& bridge, Node& node) : bridge_(bridge), node_(&node) {
    node.setObserver(this);
}

// A node that is still attached would otherwise keep a pointer to a deleted observer.
Proxy::~Proxy() {
    if (node_) node_->setObserver(nullptr);
}

void Proxy::nodeChanged() {
    nodeWillBeRedrawn();
    // Queued once however often the node changes, until publishChanges clears the flag.
    if (!std::exchange(isDirty_, true)) bridge_.dirty_.push_back(this);
}

// Asking for the members' proxies here builds a whole tree of nested scopes at once. The members
// are those present now; later ones are not added.
ScopeProxy::ScopeProxy(Bridge& bridge, Node& node) : Proxy(bridge, node), members_(bridge.engine().newObject()) {
    for (Node* member : node.members()) {
        members_.setProperty(QString::fromStdString(member->name()), bridge.proxyOf(*member).scriptValue());
    }
}

QJSValue WidgetProxy::scriptValue() {
    return bridge_.engine().newQObject(this);
}

WidgetProxy::WidgetProxy(Bridge& bridge, Node& node) : Proxy(bridge, node) {
    // The object has no parent, so the script engine would otherwise take it for its own and might
    // collect it while the bridge still holds it.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    // A jump made before the proxy existed is not announced.
    if (const auto* scroll = as<ScrollView>()) lastJump_ = scroll->lastJump();
    publishRows();
}

void WidgetProxy::click() {
    ++clickCount_;
    if (auto* button = as<Button>()) button->click();
    bridge_.onInput();
}

void WidgetProxy::edit(const QString& text) {
    if (auto* input = as<InputField>()) input->setText(text.toStdString());
    bridge_.onInput();
}

void WidgetProxy::submit() {
    if (auto* input = as<InputField>()) input->submit();
    bridge_.onInput();
}

// The index counts the rows as last published, not the present children. Rows are kept by id, so
// one that has been removed since is simply not found and gives null.
QJSValue WidgetProxy::rowAt(int index) {
    if (!node() || index < 0 || std::cmp_greater_equal(index, shownRows_.size())) return QJSValue::NullValue;
    const auto row = std::ranges::find(node()->children(), shownRows_[static_cast<std::size_t>(index)], &Node::id);
    return row == node()->children().end() ? QJSValue::NullValue : bridge_.proxyOf(**row).scriptValue();
}

int WidgetProxy::indexOfRow(const Node& row) const {
    const auto found = std::ranges::find(shownRows_, row.id());
    return found == shownRows_.end() ? -1 : static_cast<int>(found - shownRows_.begin());
}

// The screen's own activity is left out: a hidden screen's layout stays as it was.
bool WidgetProxy::isActive() const {
    // The walk ends before the topmost node, whose own flag is never asked.
    for (const Node* above = node(); above && above->parent(); above = above->parent()) {
        if (!above->isActive()) return false;
    }
    return node() != nullptr;
}

QString WidgetProxy::text() const {
    if (const auto* input = as<InputField>()) return handedOver(QString::fromStdString(input->text()));
    if (!as<Label>()) return {};
    if (!drawnText_) drawnText_ = drawn(as<Label>()->text());
    return handedOver(*drawnText_);
}

QString WidgetProxy::spoken() const {
    // An empty text falls through to the next source: the widget's own words, then a label's text,
    // then an input's hint.
    if (!node()) return {};
    std::string words = as<Widget>()->spoken();
    if (words.empty() && as<Label>()) words = as<Label>()->text();
    if (words.empty() && as<InputField>()) words = as<InputField>()->hint();
    // The reader speaks the text in logical order, as it was composed, with no direction controls.
    return withPlainLineBreaks(words);
}

// Each drawn as the text is, so that a grid finds it in the text as drawn.
QStringList WidgetProxy::values() const {
    QStringList drawnValues;
    if (const auto* label = as<Label>()) {
        for (const std::string& value : label->values()) drawnValues.append(drawn(value));
    }
    return drawnValues;
}

QColor WidgetProxy::color() const {
    const Color color = node() ? as<Widget>()->color() : colors::black;
    return QColor::fromRgbF(color.red, color.green, color.blue, color.alpha);
}

QString WidgetProxy::sprite() const {
    if (const auto* image = as<Image>()) return QString::fromStdString(image->sprite());
    return as<Button>() ? QString::fromStdString(as<Button>()->sprite()) : QString();
}

bool WidgetProxy::isInteractable() const {
    return as<Button>() && as<Button>()->isInteractable();
}

QString WidgetProxy::tone() const {
    // Indexed by the enum's value, so the names must keep its order; at() throws for a value past
    // the end.
    static constexpr std::array names{"plain", "main", "harmful"};
    return as<Button>() ? names.at(static_cast<std::size_t>(as<Button>()->tone())) : "";
}

QString WidgetProxy::texture() const {
    return as<RawImage>() ? QString::fromStdString(as<RawImage>()->texture()) : QString();
}

QRectF WidgetProxy::uvRect() const {
    const UvRect rect = as<RawImage>() ? as<RawImage>()->uvRect() : UvRect{};
    return {rect.x, rect.y, rect.width, rect.height};
}

QSizeF WidgetProxy::imageSize() const {
    const ImageSize size = as<RawImage>() ? as<RawImage>()->size() : ImageSize{};
    return {size.width, size.height};
}

QString WidgetProxy::hint() const {
    return as<InputField>() ? handedOver(drawn(as<InputField>()->hint())) : QString();
}

QString WidgetProxy::content() const {
    static constexpr std::array names{"text", "number", "email", "password"};
    return as<InputField>() ? names.at(static_cast<std::size_t>(as<InputField>()->content())) : "";
}

int WidgetProxy::characterLimit() const {
    return as<InputField>() ? as<InputField>()->characterLimit() : 0;
}

qreal WidgetProxy::value() const {
    return as<Slider>() ? as<Slider>()->value() : 0;
}

// The noted scripts are dropped before the signal, because bindings read the texts while it is
// emitted and so note them anew. Dropped afterwards, scripts still on screen would seem unused.
void WidgetProxy::publish() {
    // QML reads the texts again at once.
    forgetDrawnScripts();
    emit changed();
    publishRows();
    const auto* scroll = as<ScrollView>();
    // The new jump is stored as it is compared, so it is announced once. Of several jumps between
    // two publications only the last is seen.
    if (scroll && std::exchange(lastJump_, scroll->lastJump()) != scroll->lastJump()) emit jumped(lastJump_.toEnd);
}

// Only a change in which rows are active, or in their order, counts. With rows 4, 7 and 9 of which
// 7 is inactive, the list is 4, 9; a new text in row 9 leaves it and the generation as they were.
void WidgetProxy::publishRows() {
    if (!as<RowList>()) return;
    std::vector<std::uint64_t> shown;
    for (const Node* row : node()->children()) {
        if (row->isActive()) shown.push_back(row->id());
    }
    if (shown == shownRows_) return;
    shownRows_ = std::move(shown);
    ++rowGeneration_;
    emit rowsChanged();
}

QString WidgetProxy::drawn(const std::string& logicalText) const {
    const std::string held = keepFiguresWithLabels(QString::fromStdString(logicalText)).toStdString();
    return withPlainLineBreaks(node()->scene().prepareText(held));
}

// Noted twice: the proxy's set starts afresh with each publication, while the bridge's keeps
// growing until facesClosed.
QString Proxy::handedOver(QString text) const {
    const Scripts scripts = scriptsOf(text);
    drawnScripts_ |= scripts;
    bridge_.scriptsDrawn_ |= scripts;
    return text;
}

Proxy& Bridge::proxyOf(Node& node) {
    // The cast relies on nodes having no observers other than proxies.
    if (node.observer()) return static_cast<Proxy&>(*node.observer());
    std::unique_ptr<Proxy> proxy;
    // A row list is a scope too, but QML needs its rows by index, which a WidgetProxy offers.
    if (node.isScope() && !dynamic_cast<RowList*>(&node)) {
        proxy = std::make_unique<ScopeProxy>(*this, node);
    } else {
        proxy = std::make_unique<WidgetProxy>(*this, node);
    }
    // Stored only once made: a ScopeProxy's constructor comes back into proxyOf and adds its
    // members' proxies first.
    return *proxies_.emplace_back(std::move(proxy));
}

// Null for a node that has a ScopeProxy.
QObject* Bridge::widgetObjectOf(Node& node) {
    return dynamic_cast<WidgetProxy*>(&proxyOf(node));
}

void Bridge::forgetAll() {
    // The queue holds bare pointers to the proxies, so it must not outlast them.
    dirty_.clear();
    proxies_.clear();
}

void Bridge::publishChanges() {
    // The queue is taken out first and each flag cleared before publishing, so a node changed by a
    // signal's handler is queued for the next call instead of disturbing this loop.
    for (Proxy* proxy : std::exchange(dirty_, {})) {
        proxy->isDirty_ = false;
        if (proxy->node()) proxy->publish();
    }
}

void Bridge::markAllChanged() {
    for (const auto& proxy : proxies_) proxy->nodeChanged();
}

void Bridge::release(Node& view) {
    const auto detach = [](Node& node) {
        // The proxy is told while the node still knows it. With the observer cleared, a later
        // proxyOf makes a new one.
        if (node.observer()) node.observer()->nodeDestroyed();
        node.setObserver(nullptr);
    };
    detach(view);
    view.forEachDescendant(detach);
}

Scripts Bridge::scriptsInUse() const {
    Scripts inUse;
    for (const auto& proxy : proxies_) {
        if (proxy->node()) inUse |= proxy->drawnScripts_;
    }
    return inUse;
}

// Each call is one take, and scripts in use are stamped with its number. If the limit were 3, a
// script last in use at take 5 would be reported from take 8 on, provided it has been drawn since
// the faces were last closed.
bool Bridge::takeUnusedScripts() {
    ++takes_;
    const Scripts inUse = scriptsInUse() | inBuiltInFace;
    bool isAnyLongUnused = false;
    for (std::size_t script = 0; script < inUse.size(); ++script) {
        if (inUse[script]) lastTakeInUse_[script] = takes_;
        isAnyLongUnused |= scriptsDrawn_[script] && takes_ - lastTakeInUse_[script] >= switchesFacesOutlive;
    }
    return isAnyLongUnused;
}

void Bridge::facesClosed() {
    // Scripts that live proxies still show count as drawn again; the rest are forgotten, so they
    // are not reported a second time.
    scriptsDrawn_ = scriptsInUse();
}

void Bridge::sweep() {
    // A proxy without a node stays while it is queued, since dirty_ still points to it. Once
    // publishChanges has cleared its flag, the next sweep removes it.
    std::erase_if(proxies_, [](const auto& proxy) { return !proxy->node() && !proxy->isDirty_; });
}

}  // namespace taldris
