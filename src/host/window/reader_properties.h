#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QVariant>
#include <array>

namespace taldris {

// `Reader` in QML: what a screen reader is told of an item, under the names of Qt's `Accessible`. Qt makes an item's
// accessible interface as soon as the item names an `Accessible` property, whether or not any reader listens, which
// takes a sixth of the time that making a layout takes. So these are handed over to `Accessible` only while a reader
// is on: the game's own, or one that the desktop connects.
class ReaderProperties : public QObject {
    Q_OBJECT
    Q_PROPERTY(int role READ role WRITE setRole NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(bool ignored READ ignored WRITE setIgnored NOTIFY changed)
    Q_PROPERTY(bool passwordEdit READ passwordEdit WRITE setPasswordEdit NOTIFY changed)
    QML_ATTACHED(ReaderProperties)

public:
    explicit ReaderProperties(QObject* item);
    ~ReaderProperties() override;
    static ReaderProperties* qmlAttachedProperties(QObject* item) { return new ReaderProperties(item); }
    static void registerType();

    // Turning it on tells `Accessible` of every item made so far. Those made from then on are told by
    // `handOverWaiting`, which a window calls once it has drawn them: telling them takes a screen's opening a tenth
    // as long again, and no reader asks before the screen is drawn unless one listens to every change as it comes.
    static void setReaderOn(bool on);
    static void handOverWaiting();
    static bool anyWaiting();

signals:
    void changed();
    void pressAction();

private:
    // In the order in which they are handed over: a role first, as a property's meaning may depend on it.
    enum Property : std::size_t { Role, Name, Ignored, PasswordEdit, propertyCount };
    static constexpr std::array<const char*, propertyCount> names{"role", "name", "ignored", "passwordEdit"};

    int role() const { return values_[Role].toInt(); }
    QString name() const { return values_[Name].toString(); }
    bool ignored() const { return values_[Ignored].toBool(); }
    bool passwordEdit() const { return values_[PasswordEdit].toBool(); }
    void setRole(int role) { set(Role, role); }
    void setName(const QString& name) { set(Name, name); }
    void setIgnored(bool ignored) { set(Ignored, ignored); }
    void setPasswordEdit(bool passwordEdit) { set(PasswordEdit, passwordEdit); }

    void set(Property property, const QVariant& value);
    void handOver();

    std::array<QVariant, propertyCount> values_;
    QPointer<QObject> accessible_;  // Qt's, once handed over
};

}  // namespace taldris
