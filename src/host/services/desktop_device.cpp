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
// No identifier is nearly this long, so only this much of the file is read. A file that holds none is kept under the
// second name, and a new one is made.
const std::string damagedIdentifierFile = "device-id.damaged";
constexpr std::uintmax_t largestIdentifier = 1024;

std::string newIdentifier() {
    return fmt::format("{:016x}", QRandomGenerator::system()->generate64());
}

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

bool DesktopDevice::hasLostIdentifier() {
    if (!isStored_) load();
    return isLost_;
}

// The identifier that a file holds: its first word, which must end within what is read of it. A longer file was
// damaged after the identifier was written, by blanks or junk behind it.
std::string identifierIn(std::string_view stored) {
    const auto isBlank = [](char letter) { return letter <= ' ' || letter > '~'; };
    const auto start = std::ranges::find_if_not(stored, isBlank);
    const auto end = std::find_if(start, stored.end(), isBlank);
    return end == stored.end() && stored.size() > largestIdentifier ? std::string() : std::string(start, end);
}

// Until the identifier is stored, each call looks again: the disk may have room by now, or the file be readable.
void DesktopDevice::load() {
    const auto stored = files_.readStart(identifierFile, largestIdentifier + 1);
    const std::string found = stored ? identifierIn(*stored) : std::string();
    if (!found.empty()) {
        identifier_ = found;
        isStored_ = true;
        return;
    }
    // A file that cannot be read just now may be the only way back to the player's country: it is never replaced.
    if (!stored && files_.exists(identifierFile)) {
        if (identifier_.empty()) identifier_ = newIdentifier();
        return;
    }
    // One that holds no identifier is kept, for the player or the game's staff to look into.
    if (stored && !isLost_) {
        isLost_ = files_.rename(identifierFile, damagedIdentifierFile);
        if (!isLost_) return;
        fmt::print(stderr, "The file {} holds no identifier; it is kept as {}\n", identifierFile,
                   damagedIdentifierFile);
    }
    if (identifier_.empty()) identifier_ = newIdentifier();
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
