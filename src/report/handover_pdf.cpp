/*
 * Draws the handover report as an A4 PDF held in memory, from a HandoverContents alone. The
 * sections are laid out in a fixed order on one PageLayout: the cover, then the programmed values
 * or, for a change series, the changed fields, then the rooms, the exceptions, the signature block
 * and the technical details. Only after every section is laid out are the pages painted one by one
 * with a QPainter, each with a footer naming the facility. The small helpers turn the unit's bytes
 * and journal cells into shown text, with "-" or "not recorded" where nothing was kept.
 */
#include "report/handover_pdf.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <array>
#include <string>

#include "core/params/input_labels.h"
#include "files/common/utf8_path.h"
#include "report/page_layout.h"
#include "report/report_text.h"
#include "report/report_words.h"

namespace quarvo::report {

namespace {

const QString kNotRecorded = QStringLiteral("not recorded");

// An empty unit field is shown as "-" so no table cell is left blank.
QString unitText(const std::string& bytes) {
    const QString text = fromUnitBytes(bytes);
    return text.isEmpty() ? QStringLiteral("-") : text;
}

QString cell(const std::string& text) {
    return fromJournalCell(text);
}

// An empty list reads "not recorded"; otherwise the values are joined by "; ".
QString joined(const std::vector<std::string>& values) {
    QStringList shown;
    for (const std::string& value : values) shown << cell(value);
    return shown.isEmpty() ? kNotRecorded : shown.join(QStringLiteral("; "));
}

// The unit's letters as an installer says them; anything else as it is.
QString yesNo(const std::string& value) {
    // Only exactly "Y" or "N" is worded; any other value, "-" included, is shown as it is.
    const QString text = unitText(value);
    if (text == u"Y") return QStringLiteral("yes");
    if (text == u"N") return QStringLiteral("no");
    return text;
}

QString lightName(const std::string& value) {
    const QString text = unitText(value);
    if (text == u"W") return QStringLiteral("white (W)");
    if (text == u"R") return QStringLiteral("red (R)");
    if (text == u"B") return QStringLiteral("blue (B)");
    return text;
}

// Only the last part of the path is shown: "backups/101.bin" gives "101.bin".
QString fileName(const std::string& path) {
    if (path.empty()) return QStringLiteral("-");
    return cell(utf8FromPath(pathFromUtf8(path).filename()));
}

// The room's outcome in the manager's words, the system's own text beside
// it for the technician.
QString roomOutcome(const HandoverRoom& room) {
    // Not reached is worded first: such a room has no try, and its outcome is only the default.
    if (room.standing == RoomStanding::NotReached)
        return QStringLiteral("not reached: the series ended before this room");
    QString shown = QString::fromStdString(roomOutcomeSentence(room.outcome));
    if (room.standing == RoomStanding::Skipped)
        shown = QStringLiteral("skipped after a failure: ") + shown;
    // The system's text is added only for a room not verified that has one; a result "failed: port
    // closed" adds the line "System: failed: port closed".
    if (!room.verified && !room.result.empty())
        shown += QStringLiteral("\nSystem: ") + cell(room.result);
    return shown;
}

QString backupState(const HandoverRoom& room) {
    if (room.standing == RoomStanding::NotReached) return QStringLiteral("-");
    // Matches is worded "kept" here, shorter than backupCheckText's "kept as written" used
    // elsewhere.
    if (room.backupCheck == BackupCheck::Matches) return QStringLiteral("kept");
    return QString::fromStdString(backupCheckText(room.backupCheck));
}

void cover(PageLayout& page, const HandoverContents& c) {
    page.heading(QStringLiteral("Handover report"));
    const QString facility = fromUnitBytes(c.facilityName());
    page.labelled(QStringLiteral("Facility"), facility.isEmpty() ? kNotRecorded : facility);
    page.labelled(
        QStringLiteral("Programmed"),
        journalTime(c.firstTime, true) + QStringLiteral(" to ") + journalTime(c.lastTime, true));
    page.labelled(QStringLiteral("Installer"), joined(c.installers));
    if (c.changeSeries)
        page.labelled(QStringLiteral("Changes"),
                      cell(c.paletteFile.substr(kChangeSeriesPrefix.size())));
    else
        page.labelled(QStringLiteral("Palette"), fileName(c.paletteFile));
    page.labelled(QStringLiteral("Rooms"), roomCounts(c));
    page.space(6);
    if (allVerified(c)) {
        page.line(QStringLiteral("Complete: every planned room was verified."), true);
    } else {
        // For 12 rooms with 9 verified, open is 3 and the line reads "NOT complete: 3 of 12 rooms
        // are not verified (see Rooms)."
        const std::size_t open = c.rooms.size() - roomsStanding(c, RoomStanding::Verified);
        page.line(QStringLiteral("NOT complete: %1 of %2 rooms %3 not verified (see Rooms).")
                      .arg(open)
                      .arg(c.rooms.size())
                      .arg(open == 1 ? u"is" : u"are"),
                  true);
    }
    // An older journal without plan rows cannot count rooms never reached, and the cover says so.
    if (!c.hasPlan)
        page.line(
            QStringLiteral("This journal keeps no plan: only the rooms it holds are "
                           "counted, not the rooms that were never reached."));
    if (c.changeSeries)
        page.line(QStringLiteral(
            "Verified means: the unit was stored, read back and compared field by field with "
            "the values stored; each unit kept its own values, and only the fields below "
            "changed (a unit already right was read and left as it was)."));
    else
        page.line(
            QStringLiteral("Verified means: the unit was stored, read back and compared field "
                           "by field with the values stored; the values below are what each "
                           "verified unit holds (its own room number and serial number aside)."));
    page.space(16);
}

void programmedValues(PageLayout& page, const HandoverContents& c) {
    page.heading(QStringLiteral("Programmed values"));
    // Without a palette whose digest matches, only the reason is printed, in bold, and the table
    // is left out.
    if (!c.programmed) {
        page.line(QStringLiteral("The programmed values cannot be shown: ") +
                      QString::fromStdString(c.paletteProblem) + QStringLiteral("."),
                  true);
        page.space(10);
        return;
    }
    const UnitParameters& p = *c.programmed;
    page.startTable({QStringLiteral("Input"), QStringLiteral("Phone number 1"),
                     QStringLiteral("Phone number 2"), QStringLiteral("Delay"),
                     QStringLiteral("Redial 1"), QStringLiteral("Redial 2"),
                     QStringLiteral("Silent"), QStringLiteral("Light"), QStringLiteral("Priority")},
                    {1.5, 1.6, 1.6, 0.7, 0.8, 0.8, 0.7, 1.0, 0.8});
    for (std::size_t i = 0; i < p.inputs.size(); ++i) {
        const InputParameters& in = p.inputs[i];
        // The label is taken at the same index as p.inputs, so kInputLabels needs an entry for
        // each input.
        page.row({QString::fromLatin1(kInputLabels[i].data(),
                                      static_cast<qsizetype>(kInputLabels[i].size())),
                  unitText(in.phoneNumber1), unitText(in.phoneNumber2), unitText(in.delay),
                  yesNo(in.redial1), yesNo(in.redial2), yesNo(in.silent), lightName(in.light),
                  unitText(in.priority)});
    }
    page.endTable();
    page.labelled(QStringLiteral("Menu phone number"), unitText(p.menuPhoneNumber));
    page.labelled(QStringLiteral("Activities phone number"), unitText(p.activitiesPhoneNumber));
    page.labelled(QStringLiteral("Menu/Activities delay"), unitText(p.menuActivitiesDelay));
    page.labelled(QStringLiteral("Cancel phone number"), unitText(p.cancelPhoneNumber));
    page.space(16);
}

// A change series: each verified room's fields, before and after.
void changedValues(PageLayout& page, const HandoverContents& c) {
    page.heading(QStringLiteral("Changed"));
    page.startTable({QStringLiteral("Room"), QStringLiteral("Field"), QStringLiteral("Before"),
                     QStringLiteral("After")},
                    {0.8, 3.0, 2.3, 2.3});
    for (const HandoverRoom& room : c.rooms) {
        // The else-if rows stand in for the field rows; in both cases changes is empty and the
        // loop below adds nothing.
        if (!room.verified) continue;  // the exceptions say why
        if (room.changesUnreadable)
            page.row({cell(room.room),
                      QStringLiteral("the journal's record of the changes "
                                     "cannot be read"),
                      QStringLiteral("-"), QStringLiteral("-")});
        else if (room.changes.empty())
            page.row({cell(room.room), QStringLiteral("already right: nothing changed"),
                      QStringLiteral("-"), QStringLiteral("-")});
        for (const ChangedField& field : room.changes)
            page.row(
                {cell(room.room), cell(field.name), unitText(field.before), unitText(field.after)});
    }
    page.endTable();
    page.space(16);
}

void rooms(PageLayout& page, const HandoverContents& c) {
    // The rooms table always starts on a new page.
    page.newPage();
    page.heading(QStringLiteral("Rooms"));
    page.startTable({QStringLiteral("Room"), QStringLiteral("Serial no."), QStringLiteral("Time"),
                     QStringLiteral("Outcome"), QStringLiteral("Backup")},
                    {0.8, 1.2, 1.5, 4.4, 1.3});
    for (const HandoverRoom& room : c.rooms) {
        page.row({cell(room.room), room.serial.empty() ? QStringLiteral("-") : cell(room.serial),
                  room.time.empty() ? QStringLiteral("-") : journalTime(room.time, false),
                  roomOutcome(room), backupState(room)});
    }
    page.endTable();
}

void exceptions(PageLayout& page, const HandoverContents& c) {
    bool any = false;
    // any is set by the first exception found; with none, a single bold line replaces the heading
    // and the table.
    for (const HandoverRoom& room : c.rooms) any = any || isException(room);
    if (!any) {
        page.line(QStringLiteral("No exceptions: every planned room was verified and its backup "
                                 "is kept as written."),
                  true);
        return;
    }
    page.heading(QStringLiteral("Exceptions"));
    page.startTable({QStringLiteral("Room"), QStringLiteral("Standing"), QStringLiteral("Reason")},
                    {0.8, 1.2, 7.2});
    for (const HandoverRoom& room : c.rooms) {
        if (!isException(room)) continue;
        QStringList reasons;
        // A room not verified has its outcome as the first reason.
        if (!room.verified) reasons << roomOutcome(room);
        // A backup reason is added unless the backup is as kept or unchecked; "no backup named" is
        // given only for a verified room, since an unverified one is already listed for its
        // outcome.
        if (room.backupCheck != BackupCheck::Matches &&
            room.backupCheck != BackupCheck::NotChecked &&
            (room.verified || room.backupCheck != BackupCheck::NoneNamed)) {
            QString why = QString::fromStdString(backupCheckText(room.backupCheck));
            if (!room.backup.empty()) why += QStringLiteral(": ") + fileName(room.backup);
            reasons << why;
        }
        page.row({cell(room.room), QString::fromStdString(standingText(room.standing)),
                  reasons.join(u"\n")});
    }
    page.endTable();
}

void signatures(PageLayout& page) {
    page.space(24);
    page.keepTogether(150);
    page.heading(QStringLiteral("Handed over"));
    // One block of name, signature, date and place lines for the installer, then one for the
    // facility.
    for (const QString& who : {QStringLiteral("Installer"), QStringLiteral("Facility")}) {
        page.space(28);
        page.line(who + QStringLiteral(": name ______________________________   signature "
                                       "______________________________"));
        page.space(14);
        page.line(
            QStringLiteral("Date ____________________   Place "
                           "____________________________________________"));
    }
}

void technicalDetails(PageLayout& page, const HandoverContents& c) {
    page.newPage();
    page.heading(QStringLiteral("Technical details"));
    page.labelled(QStringLiteral("Journal"), cell(utf8FromPath(c.journal)));
    page.labelled(c.changeSeries ? QStringLiteral("Changes") : QStringLiteral("Palette file"),
                  cell(c.paletteFile));
    page.labelled(
        c.changeSeries ? QStringLiteral("Changes digest") : QStringLiteral("Palette digest"),
        cell(c.paletteDigest));
    page.labelled(QStringLiteral("Room list digest"), cell(c.roomListDigest));
    page.labelled(QStringLiteral("PC software version"), joined(c.programs));
    page.labelled(QStringLiteral("Port and adapter"), joined(c.ports));
    page.labelled(QStringLiteral("Times"),
                  QStringLiteral("the PC's local time; the UTC offset is its time zone's"));
    // Journal rows cut short are listed by line number so a reader can find them in the journal.
    if (!c.incompleteLines.empty()) {
        QStringList lines;
        for (std::size_t line : c.incompleteLines) lines << QString::number(line);
        page.labelled(QStringLiteral("Not counted"),
                      QStringLiteral("journal rows cut short on line ") + lines.join(u", "));
    }
    page.space(10);
    page.startTable({QStringLiteral("Room"), QStringLiteral("Backup of what the unit held before"),
                     QStringLiteral("Backup")},
                    {0.8, 6.4, 1.6});
    // Only rooms whose row names a backup get a row here.
    for (const HandoverRoom& room : c.rooms) {
        if (room.backup.empty()) continue;
        page.row({cell(room.room), fileName(room.backup), backupState(room)});
    }
    page.endTable();
}

}  // namespace

QByteArray handoverReportPdf(const HandoverContents& contents) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // The layout counts in points on A4; at 72 dots an inch one device unit is one point.
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(72);  // one unit a point, as the layout counts
    writer.setTitle(QStringLiteral("Handover report"));
    writer.setCreator(QStringLiteral("Quarvo"));

    // Every section is laid out before painting starts, so pageCount is final when the loop below
    // runs.
    PageLayout page(&writer);
    cover(page, contents);
    if (contents.changeSeries)
        changedValues(page, contents);
    else
        programmedValues(page, contents);
    rooms(page, contents);
    exceptions(page, contents);
    signatures(page);
    technicalDetails(page, contents);

    // The footer names the facility only when facilityName gives one; otherwise it is just
    // "Handover report".
    const QString footer = QStringLiteral("Handover report") +
                           (contents.facilityName().empty()
                                ? QString()
                                : QStringLiteral(" - ") + fromUnitBytes(contents.facilityName()));
    QPainter painter(&writer);
    // QPdfWriter starts with one page, so newPage is called only before each page after the first.
    for (int i = 0; i < page.pageCount(); ++i) {
        if (i > 0) writer.newPage();
        page.paintPage(painter, i, footer);
    }
    // Ending the painter finishes the PDF in the buffer before the bytes are returned.
    painter.end();
    return bytes;
}

}  // namespace quarvo::report
