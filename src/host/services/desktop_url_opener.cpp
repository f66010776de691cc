#include "host/services/desktop_url_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace taldris {

void DesktopUrlOpener::open(const std::string& url) {
    // An unset address may still have had a query appended; without a scheme it would be taken for a file or an option.
    const QUrl address(QString::fromStdString(url));
    if (address.scheme().isEmpty()) return onUnsetLink_();
    QDesktopServices::openUrl(address);
}

}  // namespace taldris
