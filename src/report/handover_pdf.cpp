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

namespace quarvo::report {

namespace {

const QString kNotRecorded = QStringLiteral("not recorded");

QString unitText(const std::string& bytes) {
    const QString text = fromUnitBytes(bytes);
    return text.isEmpty() ? QStringLiteral("-") : text;
}

QString cell(const std::string& text) {
    return fromJournalCell(text);
}

QString joined(const std::vector<std::string>& values) {
    QStringList shown;
    for (const std::string& value : values) shown << cell(value);
    return shown.isEmpty() ? kNotRecorded : shown.join(QStringLiteral("; "));
}

// The unit's letters as an installer says them; anything else as it is.
QString yesNo(const std::string& value) {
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

QString fileName(const std::string& path) {
    if (path.empty()) return QStringLiteral("-");
    return cell(utf8FromPath(pathFromUtf8(path).filename()));
}

QString roomResult(const HandoverRoom& room) {
    return room.verified ? QStringLiteral("verified") : cell(room.result);
}

QString backupCell(const HandoverRoom& room) {
    QString shown = fileName(room.backup);
    if (room.backupCheck != BackupCheck::Matches && room.backupCheck != BackupCheck::NoneNamed)
        shown += QStringLiteral(" (") + QString::fromStdString(backupCheckText(room.backupCheck)) +
                 QStringLiteral(")");
    return shown;
}

void cover(PageLayout& page, const HandoverContents& c) {
    std::size_t verified = 0;
    std::size_t exceptions = 0;
    for (const HandoverRoom& room : c.rooms) {
        if (room.verified) ++verified;
        if (isException(room)) ++exceptions;
    }
    page.heading(QStringLiteral("Handover report"));
    const QString facility = fromUnitBytes(c.facilityName());
    page.labelled(QStringLiteral("Facility"), facility.isEmpty() ? kNotRecorded : facility);
    page.labelled(QStringLiteral("Programmed"),
                  cell(c.firstTime) + QStringLiteral(" to ") + cell(c.lastTime));
    page.labelled(QStringLiteral("Palette"), cell(c.paletteFile));
    page.labelled(QStringLiteral("Palette digest"), cell(c.paletteDigest));
    page.labelled(QStringLiteral("PC software version"), joined(c.programs));
    page.labelled(QStringLiteral("Port and adapter"), joined(c.ports));
    page.labelled(QStringLiteral("Journal"), cell(utf8FromPath(c.journal)));
    page.labelled(QStringLiteral("Rooms"),
                  QStringLiteral("%1 in the journal, %2 verified, %3 with exceptions")
                      .arg(c.rooms.size())
                      .arg(verified)
                      .arg(exceptions));
    if (!c.incompleteLines.empty()) {
        QStringList lines;
        for (std::size_t line : c.incompleteLines) lines << QString::number(line);
        page.labelled(QStringLiteral("Not counted"),
                      QStringLiteral("journal rows cut short on line ") + lines.join(u", "));
    }
    page.space(16);
}

void programmedValues(PageLayout& page, const HandoverContents& c) {
    page.heading(QStringLiteral("Programmed values"));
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

void rooms(PageLayout& page, const HandoverContents& c) {
    page.heading(QStringLiteral("Rooms"));
    page.startTable(
        {QStringLiteral("Room"), QStringLiteral("Serial number"), QStringLiteral("Verified at"),
         QStringLiteral("Result"), QStringLiteral("Backup file")},
        {0.7, 1.1, 1.6, 2.3, 2.8});
    for (const HandoverRoom& room : c.rooms) {
        page.row({cell(room.room), cell(room.serial),
                  room.verified ? cell(room.time) : QStringLiteral("-"), roomResult(room),
                  backupCell(room)});
    }
    page.endTable();
}

void exceptions(PageLayout& page, const HandoverContents& c) {
    page.newPage();
    page.heading(QStringLiteral("Exceptions"));
    bool any = false;
    for (const HandoverRoom& room : c.rooms) any = any || isException(room);
    if (!any) {
        page.line(
            QStringLiteral("None: every room was verified and its backup is kept as written."));
        return;
    }
    page.startTable({QStringLiteral("Room"), QStringLiteral("Serial number"),
                     QStringLiteral("Last tried"), QStringLiteral("Reason")},
                    {0.7, 1.1, 1.6, 5.1});
    for (const HandoverRoom& room : c.rooms) {
        if (!isException(room)) continue;
        QStringList reasons;
        if (!room.verified) reasons << QStringLiteral("not verified: ") + cell(room.result);
        if (room.backupCheck != BackupCheck::Matches &&
            room.backupCheck != BackupCheck::NotChecked &&
            (room.verified || room.backupCheck != BackupCheck::NoneNamed)) {
            QString why = QString::fromStdString(backupCheckText(room.backupCheck));
            if (!room.backup.empty()) why += QStringLiteral(": ") + cell(room.backup);
            reasons << why;
        }
        page.row({cell(room.room), cell(room.serial), cell(room.time), reasons.join(u"\n")});
    }
    page.endTable();
}

}  // namespace

QByteArray handoverReportPdf(const HandoverContents& contents) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(72);  // one unit a point, as the layout counts
    writer.setTitle(QStringLiteral("Handover report"));
    writer.setCreator(QStringLiteral("Quarvo"));

    PageLayout page(&writer);
    cover(page, contents);
    programmedValues(page, contents);
    rooms(page, contents);
    exceptions(page, contents);

    const QString footer = QStringLiteral("Handover report") +
                           (contents.facilityName().empty()
                                ? QString()
                                : QStringLiteral(" - ") + fromUnitBytes(contents.facilityName()));
    QPainter painter(&writer);
    for (int i = 0; i < page.pageCount(); ++i) {
        if (i > 0) writer.newPage();
        page.paintPage(painter, i, footer);
    }
    painter.end();
    return bytes;
}

}  // namespace quarvo::report
