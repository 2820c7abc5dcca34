/*
 * Words journal facts for the report: a local journal time with its UTC offset, a room count by
 * outcome, and whether all rooms were verified. The counting functions read only their argument
 * through roomsStanding.
 */
#include "report/report_words.h"

#include <QDateTime>
#include <QStringList>
#include <array>
#include <cstdlib>

namespace quarvo::report {

QString journalTime(const std::string& time, bool withOffset) {
    const QString text = QString::fromStdString(time);
    const QDateTime at = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // A time that does not parse is shown as it stands, or as "-" when it is empty.
    if (!at.isValid()) return text.isEmpty() ? QStringLiteral("-") : text;
    QString shown = at.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    if (!withOffset) return shown;
    // The offset comes in seconds and is turned into minutes. For example, -330 becomes
    // "UTC-05:30": 330 / 60 = 5 and 330 % 60 = 30.
    const int offset = at.offsetFromUtc() / 60;
    return shown + QStringLiteral(" (UTC%1%2:%3)")
                       .arg(offset < 0 ? QStringLiteral("-") : QStringLiteral("+"))
                       .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
                       .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'));
}

QString roomCounts(const HandoverContents& c) {
    QStringList parts;
    constexpr std::array kOrder{RoomStanding::Verified, RoomStanding::Failed, RoomStanding::Skipped,
                                RoomStanding::Refused, RoomStanding::NotReached};
    for (const RoomStanding standing : kOrder) {
        const std::size_t n = roomsStanding(c, standing);
        // The standings appear in fixed order, and only those with rooms appear, except verified,
        // which always does: "3 planned: 0 verified, 3 not reached".
        if (n > 0 || standing == RoomStanding::Verified)
            parts << QStringLiteral("%1 %2").arg(n).arg(
                QString::fromStdString(standingText(standing)));
    }
    // With a plan, every room counts as planned. Only the form without a plan says "room" or
    // "rooms".
    const QString total = c.hasPlan ? QStringLiteral("%1 planned").arg(c.rooms.size())
                                    : QStringLiteral("%1 %2 in the journal")
                                          .arg(c.rooms.size())
                                          .arg(c.rooms.size() == 1 ? u"room" : u"rooms");
    return total + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}

bool allVerified(const HandoverContents& c) {
    // An empty room list is never all verified.
    return !c.rooms.empty() && roomsStanding(c, RoomStanding::Verified) == c.rooms.size();
}

}  // namespace quarvo::report
