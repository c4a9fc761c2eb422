/*
 * Converts between calendar fields and Unix seconds through Qt; only the system clock is read in
 * local time.
 */
#include "engine/time/DateTime.h"

#include <QDateTime>

namespace vc {
namespace {

DateTime FromQt(const QDateTime& moment) {
    const QDate date = moment.date();
    const QTime time = moment.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

} // namespace

DateTime DateTime::SystemNow() {
    return FromQt(QDateTime::currentDateTime());
}

DateTime DateTime::FromSeconds(std::int64_t seconds) {
    return FromQt(QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC));
}

// Reads the fields as UTC, as FromSeconds does, so no daylight saving jump skews a difference:
// 1970-01-02 00:00:00 gives 86400.
std::int64_t DateTime::ToSeconds() const {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC).toSecsSinceEpoch();
}

bool DateTime::IsValid() const {
    return year >= 1 && year <= 9999 && QDate::isValid(year, month, day) && QTime::isValid(hour, minute, second);
}

} // namespace vc
