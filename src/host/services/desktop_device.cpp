#include "host/services/desktop_device.h"

#include <fmt/format.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QNetworkInterface>
#include <QRandomGenerator>
#include <QScreen>
#include <QSysInfo>
#include <algorithm>

namespace taldris {
namespace {

const std::string identifierFile = "device-id";
// No identifier is nearly this long, so a longer file is damaged. It is kept under this name, and a new one is made.
const std::string damagedIdentifierFile = "device-id.damaged";
constexpr std::uintmax_t largestIdentifier = 1024;

bool leadsOutside(const QNetworkInterface& interface) {
    return interface.flags().testFlag(QNetworkInterface::IsRunning) &&
           std::ranges::any_of(interface.addressEntries(), [](const auto& entry) { return entry.ip().isGlobal(); });
}

}  // namespace

std::string DesktopDevice::identifier() {
    if (!isStored_) load();
    return identifier_;
}

bool DesktopDevice::isIdentifierKept() {
    if (!isStored_) load();
    return isStored_;
}

// Until the identifier is stored, each call looks again: the disk may have room by now, or the file be readable.
void DesktopDevice::load() {
    const bool isTooLarge = files_.size(identifierFile).value_or(0) > largestIdentifier;
    if (isTooLarge && files_.rename(identifierFile, damagedIdentifierFile)) {
        fmt::print(stderr, "The file {} was too large to hold an identifier; it is kept as {}\n", identifierFile,
                   damagedIdentifierFile);
    }
    const auto stored = isTooLarge ? std::nullopt : files_.read(identifierFile);
    const std::string found = QByteArray::fromStdString(stored.value_or("")).trimmed().toStdString();
    if (!found.empty()) {
        identifier_ = found;
        isStored_ = true;
        return;
    }
    if (identifier_.empty()) identifier_ = fmt::format("{:016x}", QRandomGenerator::system()->generate64());
    // A file that cannot be read just now may be the only way back to the player's country: it is never replaced.
    if (!stored && files_.exists(identifierFile)) return;
    isStored_ = files_.write(identifierFile, identifier_);
}

std::string DesktopDevice::operatingSystem() const {
    return QSysInfo::prettyProductName().toStdString();
}

Display DesktopDevice::display() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QSize pixels = screen->size() * screen->devicePixelRatio();
    return {.width = pixels.width(),
            .height = pixels.height(),
            .refreshRate = qRound(screen->refreshRate()),
            .dotsPerInch = static_cast<float>(qRound(screen->physicalDotsPerInch() * screen->devicePixelRatio()))};
}

Hardware DesktopDevice::hardware() const {
    constexpr long megabyte = 1024 * 1024;
    return {.name = QSysInfo::machineHostName().toStdString(),
            .model = QSysInfo::currentCpuArchitecture().toStdString(),
            .type = "Desktop",
            .graphicsType = QGuiApplication::platformName().toStdString(),
            .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / megabyte)};
}

Connection DesktopDevice::connection() const {
    const bool isOnline = std::ranges::any_of(QNetworkInterface::allInterfaces(), leadsOutside);
    return isOnline ? Connection::LocalNetwork : Connection::None;
}

void DesktopDevice::quitApplication() {
    // Queued, so that the frame that asked runs to its end.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

}  // namespace taldris
