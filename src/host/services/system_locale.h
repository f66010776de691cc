#pragma once

#include <QLocale>

#include "engine/services.h"

namespace taldris {

// Numbers and dates as the player's region writes them. The C locale stands for US English.
class SystemLocale : public Locale {
public:
    explicit SystemLocale(const QLocale& locale = QLocale::system());

    std::string groupedInteger(std::int64_t value) const override;
    // A half is rounded away from zero.
    std::string groupedDecimal(double value, int decimals) const override;
    std::string decimalPoint() const override;
    // The short date with its full year and the local time with its seconds: "1/2/2027 3:04:05 PM".
    std::string dateAndTime(std::int64_t unixSeconds) const override;

private:
    QLocale locale_;
};

}  // namespace taldris
