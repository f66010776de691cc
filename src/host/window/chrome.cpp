/*
 * Runs the controls laid over the game: Back, timed notices, the share sheet and the practice
 * video. Share requests and video state are polled in onUpdate, while button presses come in
 * through goBack, copyShare and saveShare. The open sheet's state is its labels, screenshot_ and
 * hasShared_, which copying and saving read and closing turns into a logged result.
 */
#include "host/window/chrome.h"

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QStandardPaths>

namespace taldris {
namespace {

constexpr float noticeSeconds = 4;

}  // namespace

Chrome::Chrome(Scene& scene, PendingShare& share, StandInAdverts& adverts, Hooks hooks)
    : SceneObject(scene, "window", "GameWindow"), share_(share), adverts_(adverts), hooks_(std::move(hooks)) {
    back.setSpoken("Back");
    shareTitle.setText("Share");
    shareCopy.setText("Copy");
    shareSave.setText("Save");
    shareClose.setText("Close");
    videoTitle.setText("Practice Video");
    videoClose.setText("Close Without Reward");
    for (Widget* widget : std::array<Widget*, 4>{&busyBar, &notice, &sharePanel, &videoPanel}) widget->setActive(false);
}

void Chrome::goBack() {
    // With both open, one Back ends the video and leaves the sheet. The video panel is not hidden
    // here: drawVideo does that once the adverts report no time left.
    if (videoPanel.isActive()) {
        adverts_.closeVideo();
    } else if (sharePanel.isActive()) {
        closeShareSheet();
    } else {
        hooks_.sendBackKey();
    }
}

// A second notice replaces the first and starts the four seconds again.
void Chrome::showNotice(std::string text) {
    notice.setText(std::move(text));
    notice.setActive(true);
    noticeSecondsLeft_ = noticeSeconds;
}

void Chrome::onUpdate() {
    noticeSecondsLeft_ = std::max(0.0F, noticeSecondsLeft_ - deltaTime());
    notice.setActive(noticeSecondsLeft_ > 0);
    // Taking the request out of share_ opens the sheet once for it, not again at the next update.
    if (const auto items = std::exchange(share_.items, std::nullopt)) openShareSheet(*items);
    adverts_.advance(deltaTime());
    drawVideo();
}

void Chrome::openShareSheet(const SharedItems& items) {
    // Taken before the panel is activated below, so that a newly opened sheet is not in its own
    // picture.
    screenshot_ = items.withScreenshot ? hooks_.takeScreenshot() : QImage();
    if (!screenshot_.isNull()) {
        // A new folder gives the picture a new address, so that no earlier one is drawn from a cache.
        const QString file = screenshotFolder_.emplace().filePath("screenshot.png");
        sharePicture.setTexture(screenshot_.save(file) ? file.toStdString() : "");
    }
    sharePicture.setActive(!screenshot_.isNull());
    shareSave.setActive(!screenshot_.isNull());
    shareText.setText(items.text);
    // Set even when empty, since copyShare reads this label and would otherwise copy an earlier
    // link.
    shareLink.setText(items.url);
    shareLink.setActive(!items.url.empty());
    sharePanel.setActive(true);
    hasShared_ = false;
}

// The screenshot holds a picture of the whole window, which nothing needs once the sheet is gone.
void Chrome::closeShareSheet() {
    sharePanel.setActive(false);
    screenshot_ = QImage();
    screenshotFolder_.reset();
    sharePicture.setTexture("");
    services().log.write(std::string("Share Sheet was closed. Result code: ") + (hasShared_ ? "Done" : "Cancelled"));
}

void Chrome::copyShare() {
    auto content = std::make_unique<QMimeData>();
    // Without a link, "Hello" becomes "Hello\n", and trimming drops the line break.
    content->setText(QString::fromStdString(shareText.text() + "\n" + shareLink.text()).trimmed());
    if (!screenshot_.isNull()) content->setImageData(screenshot_);
    // The clipboard takes ownership of the data.
    QGuiApplication::clipboard()->setMimeData(content.release());
    hasShared_ = true;
    showNotice("Copied.");
}

void Chrome::saveShare() {
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    const QString moment = QDateTime::currentDateTime().toString("yyyy-MM-dd-HHmmss");
    const QString file = folder.filePath(QCoreApplication::applicationName() + "-" + moment + ".png");
    const bool saved = folder.mkpath(".") && screenshot_.save(file);
    // A failed save does not undo an earlier copy, which still counts as shared.
    hasShared_ |= saved;
    showNotice(saved ? "Saved as " + file.toStdString() : "The picture could not be saved.");
}

void Chrome::drawVideo() {
    const auto secondsLeft = adverts_.videoSecondsLeft();
    videoPanel.setActive(secondsLeft.has_value());
    if (!secondsLeft) return;
    videoProgress.setValue(1 - *secondsLeft / StandInAdverts::videoSeconds);
    // Rounded up, so 0.2 seconds left reads as 1, not 0.
    videoCountdown.setText(fmt::format("Your reward arrives in {:.0f} s", std::ceil(*secondsLeft)));
}

}  // namespace taldris
