#pragma once

#include <QColor>
#include <QJSEngine>
#include <QJSValue>
#include <QRectF>
#include <QStringList>
#include <array>
#include <bitset>
#include <memory>
#include <optional>
#include <vector>

#include "engine/widgets.h"

// Shows the engine's nodes to QML. A layout reaches a widget as `screen.<name>` or `row.<name>`.
namespace taldris {

class Bridge;

// The writing systems that texts are in, each of which may need a face of its own. Figures and punctuation are in
// none, since they are drawn in the face of the letters around them.
using Scripts = std::bitset<QChar::ScriptCount>;
Scripts scriptsOf(const QString& text);

// Stands for one node. It outlives the node for a moment, and reads as an empty widget then.
class Proxy : public NodeObserver {
public:
    Proxy(Bridge& bridge, Node& node);
    virtual ~Proxy();

    Node* node() const { return node_; }
    // What a layout reads for the node.
    virtual QJSValue scriptValue() = 0;

protected:
    // The text as it is handed to QML to draw, whose scripts are noted as drawn until the proxy is next published.
    QString handedOver(QString text) const;
    void forgetDrawnScripts() { drawnScripts_.reset(); }
    // Called when the node has changed, before QML is told.
    virtual void nodeWillBeRedrawn() {}

    Bridge& bridge_;

private:
    friend class Bridge;

    void nodeChanged() override;
    void nodeDestroyed() override { node_ = nullptr; }
    virtual void publish() {}

    Node* node_;
    bool isDirty_ = false;
    mutable Scripts drawnScripts_;
};

// A screen or a row: its widgets by name, in a plain script object. Its members never change, and an object of
// properties that QML could watch builds a type of its own for each screen and row: 115,000 instructions for each,
// 0.05 ms.
class ScopeProxy : public Proxy {
public:
    ScopeProxy(Bridge& bridge, Node& node);
    QJSValue scriptValue() override { return members_; }

private:
    QJSValue members_;
};

// Any widget. The properties that its kind does not have are empty.
class WidgetProxy : public QObject, public Proxy {
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString spoken READ spoken NOTIFY changed)
    Q_PROPERTY(QStringList values READ values NOTIFY changed)
    Q_PROPERTY(QColor color READ color NOTIFY changed)
    Q_PROPERTY(QString sprite READ sprite NOTIFY changed)
    Q_PROPERTY(bool interactable READ isInteractable NOTIFY changed)
    // A button's colour role, as ActionButton's `tone` names it: "plain", "main" or "harmful".
    Q_PROPERTY(QString tone READ tone NOTIFY changed)
    Q_PROPERTY(QString texture READ texture NOTIFY changed)
    Q_PROPERTY(QRectF uvRect READ uvRect NOTIFY changed)
    Q_PROPERTY(QSizeF imageSize READ imageSize NOTIFY changed)
    Q_PROPERTY(QString hint READ hint NOTIFY changed)
    Q_PROPERTY(QString content READ content NOTIFY changed)
    Q_PROPERTY(int characterLimit READ characterLimit NOTIFY changed)
    Q_PROPERTY(qreal value READ value NOTIFY changed)
    // One element for each shown row. The list differs from the one before whenever the rows do.
    Q_PROPERTY(QVariantList rowSlots READ rowSlots NOTIFY rowsChanged)

public:
    WidgetProxy(Bridge& bridge, Node& node);
    QJSValue scriptValue() override;

    Q_INVOKABLE void click();
    Q_INVOKABLE void edit(const QString& text);
    Q_INVOKABLE void submit();
    // Null past the last row.
    Q_INVOKABLE QJSValue rowAt(int index);

    int clickCount() const { return clickCount_; }
    // The position of a row among the shown ones, or -1.
    int indexOfRow(const Node& row) const;

signals:
    void changed();
    void rowsChanged();
    void jumped(bool toEnd);

private:
    template <typename Kind>
    Kind* as() const {
        return dynamic_cast<Kind*>(node());
    }

    bool isActive() const;
    QString text() const;
    QString spoken() const;
    QStringList values() const;
    QColor color() const;
    QString sprite() const;
    bool isInteractable() const;
    QString tone() const;
    QString texture() const;
    QRectF uvRect() const;
    QSizeF imageSize() const;
    QString hint() const;
    QString content() const;
    int characterLimit() const;
    qreal value() const;
    QVariantList rowSlots() const { return QVariantList(static_cast<qsizetype>(shownRows_.size()), rowGeneration_); }

    void publish() override;
    void publishRows();
    QString drawn(const std::string& logicalText) const;
    void nodeWillBeRedrawn() override { drawnText_.reset(); }

    // QML reads a text in several bindings, and preparing it for drawing takes longer than the binding that reads it,
    // so it is prepared once for each change of the node.
    mutable std::optional<QString> drawnText_;
    std::vector<std::uint64_t> shownRows_;  // by id
    int rowGeneration_ = 0;
    int clickCount_ = 0;
    ScrollView::Jump lastJump_;
};

// Owns the proxies, and tells QML of the changes of a frame all at once.
class Bridge {
public:
    // Called after the player has used a widget.
    std::function<void()> onInput;

    // The engine that the scopes' objects are made in. It outlives them: `forgetAll` lets go of them before it goes.
    void serve(QJSEngine& engine) { engine_ = &engine; }
    void forgetAll();
    QJSEngine& engine() const { return *engine_; }

    Proxy& proxyOf(Node& node);
    // The object of a widget that a layout's `of` stands for.
    QObject* widgetObjectOf(Node& node);
    void publishChanges();
    // For a change of language or of the reader, which alters how every text is drawn.
    void markAllChanged();
    // Lets go of the proxies of a view whose layout is gone.
    void release(Node& view);
    // Frees the proxies that have no node any more. No layout may still use them.
    void sweep();
    // Called once a screen has been switched to and the layouts that are not kept have gone. True when a script that a
    // face may still be open for has been in no text of a shown or kept layout for `switchesFacesOutlive` calls, so
    // that the faces that drew it are used no longer.
    bool takeUnusedScripts();
    // After every face was closed: those of the scripts in use open again as their texts are drawn.
    void facesClosed();

    // A name that a player wrote in another script, as an alliance's in Hebrew, stands on some screens and not on
    // those between them. Closing its face as soon as it is gone closes every face, and each screen after it loads and
    // draws its letters again, so a face outlives its last text by a few screens.
    static constexpr int switchesFacesOutlive = 8;

private:
    friend class Proxy;

    Scripts scriptsInUse() const;

    QJSEngine* engine_ = nullptr;
    std::vector<std::unique_ptr<Proxy>> proxies_;
    // Drawn since the faces were last closed, so that a face of each may be open.
    Scripts scriptsDrawn_;
    int takes_ = 0;
    std::array<int, QChar::ScriptCount> lastTakeInUse_{};
    std::vector<Proxy*> dirty_;
};

}  // namespace taldris
