#include "host/services/system_locale.h"

#include <QDateTime>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace taldris {
namespace {

// Rounds the decimal number that a double stands for: 1.005 is stored a hair below the half, and still gives 1.01.
double roundedAsWritten(double value, int decimals) {
    constexpr int reliableDigits = std::numeric_limits<double>::digits10;
    const double scale = std::pow(10.0, decimals);
    if (!(std::abs(value * scale) < std::pow(10.0, reliableDigits))) return value;
    const double rounded = std::round(QByteArray::number(value * scale, 'g', reliableDigits).toDouble()) / scale;
    return rounded == 0 ? 0 : rounded;  // never "-0.00"
}

// Qt's long time format names the zone and may spell out its units, so the seconds are added to the short one.
QString dateAndTimeFormat(const QLocale& locale) {
    static const QRegularExpression year("y+");
    static const QRegularExpression minutes("([:.])mm(?![:.]ss)");
    constexpr QChar narrowSpace(0x202F);
    return locale.dateFormat(QLocale::ShortFormat).replace(year, "yyyy") + ' ' +
           locale.timeFormat(QLocale::ShortFormat).replace(minutes, R"(\1mm\1ss)").replace(narrowSpace, ' ');
}

}  // namespace

SystemLocale::SystemLocale(const QLocale& locale)
    : locale_(locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale) {}

std::string SystemLocale::groupedInteger(std::int64_t value) const {
    return locale_.toString(static_cast<qlonglong>(value)).toStdString();
}

std::string SystemLocale::groupedDecimal(double value, int decimals) const {
    return locale_.toString(roundedAsWritten(value, decimals), 'f', decimals).toStdString();
}

std::string SystemLocale::decimalPoint() const {
    return locale_.decimalPoint().toStdString();
}

std::string SystemLocale::dateAndTime(std::int64_t unixSeconds) const {
    return locale_.toString(QDateTime::fromSecsSinceEpoch(unixSeconds), dateAndTimeFormat(locale_)).toStdString();
}

}  // namespace taldris
