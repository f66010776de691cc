/*
 * Stores what QML says of each item and passes it to the item's `Accessible` object once a reader
 * needs it. Each object registers itself in one shared set, and in a second one if made while a
 * reader is on; these sets and the flag are unlocked globals.
 */
#include "host/window/reader_properties.h"

#include <QQmlContext>
#include <QQmlProperty>
#include <unordered_set>

namespace taldris {
namespace {

bool readerOn = false;

// Every item's properties, to be handed over when a reader comes on.
std::unordered_set<ReaderProperties*>& made() {
    static std::unordered_set<ReaderProperties*> all;
    return all;
}

// Those made while a reader was on, until their window has drawn them.
std::unordered_set<ReaderProperties*>& waiting() {
    static std::unordered_set<ReaderProperties*> all;
    return all;
}

}  // namespace

ReaderProperties::ReaderProperties(QObject* item) : QObject(item) {
    made().insert(this);
    if (readerOn) waiting().insert(this);
}

ReaderProperties::~ReaderProperties() {
    made().erase(this);
    waiting().erase(this);
}

void ReaderProperties::registerType() {
    qmlRegisterUncreatableType<ReaderProperties>("Taldris", 1, 0, "Reader", "Reader is only attached");
}

void ReaderProperties::setReaderOn(bool on) {
    // The new state is stored even when nothing else happens. Turning the reader off leaves
    // earlier hand-overs in place, and `set` goes on updating them.
    if (std::exchange(readerOn, on) == on || !on) return;
    // Those waiting are in `made()` as well, so the loop below reaches them.
    waiting().clear();
    for (ReaderProperties* properties : made()) properties->handOver();
}

void ReaderProperties::handOverWaiting() {
    // The set is emptied before the walk, so an object made meanwhile waits for the next call.
    for (ReaderProperties* properties : std::exchange(waiting(), {})) properties->handOver();
}

bool ReaderProperties::anyWaiting() {
    return !waiting().empty();
}

void ReaderProperties::set(Property property, const QVariant& value) {
    if (values_[property] == value) return;
    values_[property] = value;
    // Before the hand-over a value is only stored; afterwards each change is passed on at once.
    if (accessible_) accessible_->setProperty(names[property], value);
    emit changed();
}

void ReaderProperties::handOver() {
    // A second hand-over does nothing, so the signal below is connected only once.
    if (accessible_) return;
    // Naming one of its properties makes the item's `Accessible`.
    QObject* accessible = QQmlProperty(parent(), "Accessible.name", qmlContext(parent())).object();
    if (!accessible || accessible == parent()) return;
    accessible_ = accessible;
    for (std::size_t property = 0; property < propertyCount; ++property) {
        // A property that QML never set stays an invalid QVariant and is skipped, so `Accessible`
        // keeps its own default.
        if (values_[property].isValid()) accessible_->setProperty(names[property], values_[property]);
    }
    connect(accessible_, SIGNAL(pressAction()), this, SIGNAL(pressAction()));
}

}  // namespace taldris
