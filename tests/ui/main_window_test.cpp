// The main window, the Qt controls layer and the assembled program, offscreen.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "test_program.h"
#include "ui/assembly/quarvo_application.h"
#include "ui/main_window/velmora_main_form.h"
#include "ui/platform/qt_controls.h"
#include "ui/widgets/caption_button.h"
#include "ui/widgets/caption_label.h"
#include "ui/widgets/difference_marks.h"
#include "ui/widgets/display_cell.h"
#include "ui/widgets/entry_cell.h"
#include "ui/widgets/text_box.h"

namespace quarvo::ui {
namespace {

// Lists every control that appears once in the window rather than once per area, input and field:
// 37 fixed names, plus a read and a store indicator for each chain position. The later checks for
// a spoken name and a unique object name cover exactly this list, so a new single control is only
// checked once it is added here.
std::vector<ControlId> singleControls() {
    std::vector<ControlId> ids{ctl::TxtMenuPhNr,
                               ctl::TxtActivitiesPhNr,
                               ctl::TxtMenuActivitiesDelay,
                               ctl::TxtCancelPhNr,
                               ctl::TxtFacilityName,
                               ctl::TxtRoomNr,
                               ctl::TxtSerialNr,
                               ctl::TxtYear,
                               ctl::TxtMonth,
                               ctl::TxtDate,
                               ctl::TxtDeviceSoftVersion,
                               ctl::TxtMenuNewPhNr,
                               ctl::TxtActivitiesNewPhNr,
                               ctl::TxtMenuActivitiesNewDelay,
                               ctl::TxtCancelNewPhNr,
                               ctl::TxtNewFacilityName,
                               ctl::TxtNewRoomNr,
                               ctl::TxtNewSerialNr,
                               ctl::ComboNewYear,
                               ctl::ComboNewMonth,
                               ctl::ComboNewDate,
                               ctl::TxtPCSoftVersion,
                               ctl::CmdStoreNextValues,
                               ctl::CmdReadDevice,
                               ctl::CmdVerify,
                               ctl::CommClearYellowArea,
                               ctl::Com_Cancel,
                               ctl::CmdExit,
                               ctl::CommStorePalette,
                               ctl::CmdReadPalette,
                               ctl::CmdPortSelect,
                               ctl::LabelStatus,
                               ctl::Text49,
                               ctl::ImgYellowHand,
                               ctl::ShapeYellow,
                               ctl::ImgGreenHand,
                               ctl::ShapeGreen};
    // Each chain position adds two ids, so the list grows to 37 + 2 × kChainLength entries.
    for (int i = 0; i < ctl::kChainLength; ++i) {
        ids.push_back(ctl::PictureReadDevice(i));
        ids.push_back(ctl::PictureStoreInDevice(i));
    }
    return ids;
}

// Walks every row control (area × input × field). The expected widget kind depends on the area and
// on the field: yellow text fields are DisplayCells, green text fields are EntryCells, and every
// other field is a CaptionButton.
TEST(MainWindow, EveryNamedControlExistsWithItsKindAndASpokenName) {
    VelmoraMainForm form;
    QtControls controls;
    // Every lookup below goes through controls, so the form is registered before the first one.
    controls.registerWindow(&form);
    EXPECT_EQ(form.objectName(), "VelmoraMainForm");
    EXPECT_EQ(form.windowTitle(), "Quarvo 5.34");

    for (Area area : {Area::Yellow, Area::Green}) {
        for (Input input : kInputs) {
            for (RowField field : kRowFields) {
                const ControlId id = ControlId::row(area, input, field);
                QWidget* widget = controls.widget(id);
                // ASSERT rather than EXPECT, because the lines after it dereference the widget.
                // The streamed id names the control that failed.
                ASSERT_NE(widget, nullptr) << id.str();
                EXPECT_EQ(widget->objectName().toStdString(), id.str());
                if (isTextField(field) && area == Area::Yellow) {
                    EXPECT_NE(qobject_cast<DisplayCell*>(widget), nullptr) << id.str();
                } else if (isTextField(field)) {
                    EXPECT_NE(qobject_cast<EntryCell*>(widget), nullptr) << id.str();
                } else {
                    EXPECT_NE(qobject_cast<CaptionButton*>(widget), nullptr) << id.str();
                }
                EXPECT_FALSE(widget->accessibleName().isEmpty()) << id.str();
                // Only the yellow Prio cell takes clicks in the yellow area.
                const bool enabled = area == Area::Green || field == RowField::Prio;
                // The yellow area shows the unit's values, so only its Prio cell is expected to be
                // enabled there, while every green cell is enabled.
                EXPECT_EQ(controls.enabled(id), enabled) << id.str();
            }
        }
    }
    // A second pass covers the single controls, which the row loops above never reach.
    for (const ControlId& id : singleControls()) {
        QWidget* widget = controls.widget(id);
        ASSERT_NE(widget, nullptr) << id.str();
        EXPECT_FALSE(widget->accessibleName().isEmpty()) << id.str();
    }
    // One exact spoken name pins down the pattern: area, then the input with its description, then
    // the field and its number.
    EXPECT_EQ(controls.widget(yellow(Input::RF2, RowField::PhNr1))->accessibleName(),
              "Yellow area, RF2 Wallmount, phone number 1");
    // No two controls share a name: a lookup by name must be unambiguous.
    for (const ControlId& id : singleControls())
        EXPECT_EQ(form.findChildren<QWidget*>(QString::fromStdString(id.str())).size(), 1)
            << id.str();
}

// The positions below are design values in twips. They are converted to pixels with the form's
// logical DPI, so the test holds at any screen resolution.
TEST(MainWindow, ActivityIndicatorsStandAtTheirDesignedPositions) {
    VelmoraMainForm form;
    QtControls controls;
    controls.registerWindow(&form);
    const double dpi = form.logicalDpiX();
    // There are 1440 twips to an inch, so pixels = twips × dpi / 1440, rounded. At 96 dpi, 480
    // twips gives 32 px and 5760 gives 384 px.
    auto px = [dpi](int twips) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); };
    struct Place {
        ControlId id;
        int left, top, width, height;
    };
    // The read indicators run left to right (position 0 at 6600, position 7 at 7440), while the
    // store indicators run the other way (position 0 at 7440, position 7 at 6600).
    const std::vector<Place> places{{ctl::ImgYellowHand, 5760, 1680, 480, 480},
                                    {ctl::ShapeYellow, 5640, 1800, 135, 255},
                                    {ctl::ImgGreenHand, 7800, 1440, 480, 480},
                                    {ctl::ShapeGreen, 8280, 1560, 135, 255},
                                    {ctl::PictureReadDevice(0), 6600, 1920, 135, 135},
                                    {ctl::PictureReadDevice(7), 7440, 1920, 135, 135},
                                    {ctl::PictureStoreInDevice(0), 7440, 1560, 135, 135},
                                    {ctl::PictureStoreInDevice(7), 6600, 1560, 135, 135}};
    for (const Place& p : places) {
        const QRect r = controls.widget(p.id)->geometry();
        EXPECT_EQ(r, QRect(px(p.left), px(p.top), px(p.width), px(p.height))) << p.id.str();
        // left() reads back in twips, not in pixels, so it must return the design value itself
        // rather than a rounded pixel figure.
        EXPECT_EQ(controls.left(p.id), p.left) << p.id.str();
    }
}

TEST(MainWindow, GreenAreaTooltipsOnTheRedRowAndEveryPrioButtonOnly) {
    VelmoraMainForm form;
    QtControls controls;
    controls.registerWindow(&form);
    // The tooltip is compared byte for byte, including its padding blanks.
    const std::string prio = "  Priority : Highest=1       Lowest=7  ";
    for (Input input : kInputs) {
        EXPECT_EQ(controls.widget(green(input, RowField::Prio))->toolTip().toStdString(), prio);
        // The yellow cells carry no tooltip at all.
        EXPECT_TRUE(controls.widget(yellow(input, RowField::PhNr1))->toolTip().isEmpty());
    }
    EXPECT_EQ(controls.widget(green(Input::Red, RowField::Delay))->toolTip().toStdString(),
              "   Delay in Minutes:  Max Delay = 99 min.    ");
    // Only the Red row's Delay cell has a tooltip; the Bed row's stays empty.
    EXPECT_TRUE(controls.widget(green(Input::Bed, RowField::Delay))->toolTip().isEmpty());
    // The single green boxes have tooltips of their own, with the same padded style.
    EXPECT_EQ(controls.widget(ctl::TxtActivitiesNewPhNr)->toolTip().toStdString(),
              " Max Length = 5 Digits   ");
}

// Checks what the program shows right after it starts. program.widget reads the widget's own
// display, while controls.text reads the bytes the program holds.
TEST(Program, StartsWithTheStartUpContentOfEveryGreenControl) {
    Program program;
    QtControls& controls = program.app->controls();

    for (Input input : kInputs) {
        // Phone numbers and delays start empty in every green row.
        for (RowField field : {RowField::PhNr1, RowField::PhNr2, RowField::Delay})
            EXPECT_EQ(program.widget<EntryCell>(green(input, field))->text(), "");
        for (RowField field : {RowField::Redial1, RowField::Redial2})
            EXPECT_EQ(program.widget<CaptionButton>(green(input, field))->caption(), "Y");
        EXPECT_EQ(program.widget<CaptionButton>(green(input, RowField::Silent))->caption(), "N");
        EXPECT_EQ(program.widget<CaptionButton>(green(input, RowField::Light))->caption(), "");
        // The Light button's start-up colour is checked directly against its RGB value, not
        // through a named colour.
        EXPECT_EQ(program.widget<CaptionButton>(green(input, RowField::Light))->background(),
                  QColor(0xC0, 0xFF, 0xC0));
        EXPECT_EQ(program.widget<CaptionButton>(green(input, RowField::Prio))->caption(), "6");
    }
    // bytes is what controls.text returns, and shown is what the EntryCell displays, with CR LF
    // shown as a single line break.
    struct Box {
        ControlId id;
        std::string bytes;
        QString shown;
        bool enabled;
    };
    // For example, "Release\r\n" is held with its CR LF but displayed as "Release\n". That box and
    // the version box are the two expected to be disabled.
    const std::vector<Box> boxes{
        {ctl::TxtMenuNewPhNr, " ", " ", true},
        {ctl::TxtActivitiesNewPhNr, " ", " ", true},
        {ctl::TxtMenuActivitiesNewDelay, " ", " ", true},
        {ctl::TxtCancelNewPhNr, "Release\r\n", "Release\n", false},
        {ctl::TxtNewFacilityName, "", "", true},
        {ctl::TxtNewRoomNr, "", "", true},
        {ctl::TxtNewSerialNr, "", "", true},
        {ctl::TxtPCSoftVersion, "VER_ORIR-3 \r\n \r\n       \r\n", "VER_ORIR-3 \n \n       \n",
         false},
    };
    for (const Box& box : boxes) {
        EXPECT_EQ(controls.text(box.id), box.bytes) << box.id.str();
        EXPECT_EQ(program.widget<EntryCell>(box.id)->text(), box.shown) << box.id.str();
        EXPECT_EQ(program.widget<EntryCell>(box.id)->isEnabled(), box.enabled) << box.id.str();
    }
    // 15 March 2026: outside 2003..2020, so "Year"; then the month and the day.
    EXPECT_EQ(program.widget<QComboBox>(ctl::ComboNewYear)->currentText(), "Year");
    EXPECT_EQ(program.widget<QComboBox>(ctl::ComboNewMonth)->currentText(), "MAR");
    EXPECT_EQ(program.widget<QComboBox>(ctl::ComboNewDate)->currentText(), "15");
    // 19 entries fit the "Year" placeholder plus each year from 2003 to 2020.
    EXPECT_EQ(program.widget<QComboBox>(ctl::ComboNewYear)->count(), 19);
    EXPECT_EQ(program.widget<QComboBox>(ctl::ComboNewDate)->count(), 32);

    EXPECT_EQ(program.app->state().PortNumber, 1);
    // The timer is found by its object name, and must already be running at its 100 ms interval
    // without any click.
    auto* timer = program.app->mainWindow().findChild<QTimer*>("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 100);
    EXPECT_TRUE(timer->isActive());
}

TEST(Program, ExitEndsTheProgramAndClosesThePort) {
    Program program;
    // The port is opened first, so the closed port checked below proves that Exit closed it.
    program.port->open();
    program.widget<QAbstractButton>(ctl::CmdExit)->click();
    EXPECT_EQ(program.endings, 1);
    EXPECT_FALSE(program.port->isOpen());
    // Exit asks no question, so no message box is recorded.
    EXPECT_TRUE(program.dialogs->shown.empty());  // no question
}

TEST(Program, ClosingTheWindowThroughItsFrameEndsTheProgram) {
    Program program;
    program.app->mainWindow().close();
    EXPECT_EQ(program.endings, 1);
}

TEST(Program, ExitInTheMiddleOfAReadEndsTheProgramAtOnce) {
    Program program;
    bool readWasRunning = false;
    bool portWasOpen = true;
    // onEnd runs when the program ends, so it captures the state at that moment, not after the
    // click returns. CmdReadDevice is disabled while a read runs, so a disabled button there means
    // the read was still in progress.
    program.onEnd = [&] {
        readWasRunning = !program.app->controls().enabled(ctl::CmdReadDevice);
        portWasOpen = program.port->isOpen();
    };
    // The silent unit keeps the read in its handshake; EXIT arrives meanwhile.
    program.pump->at(20, [&] { program.widget<QAbstractButton>(ctl::CmdExit)->click(); });
    // The read runs through the pump inside this click, so the EXIT scheduled above fires before
    // the click returns.
    program.widget<QAbstractButton>(ctl::CmdReadDevice)->click();

    EXPECT_EQ(program.endings, 1);
    EXPECT_TRUE(readWasRunning);
    EXPECT_FALSE(portWasOpen);
}

TEST(Program, ExitInTheMiddleOfAStoreTransferEndsTheProgramAtOnce) {
    Program program(std::make_unique<test::ScriptedPort>());
    program.app->context().turnFloor = std::chrono::nanoseconds(0);  // budgets count turns
    test::ScriptedPort& port = *program.scripted;
    int recordsTaken = 0;
    // -1 shows that onEnd never ran.
    int recordsAtExit = -1;
    // The unit answers the version phase, then asks for every record; EXIT
    // is clicked in the event step after the 10th record went out.
    port.onWrite = [&](const std::string& bytes) {
        // The first 10-byte write starts the record phase. From then on every write counts as one
        // record, whatever its length, and is acknowledged with "!".
        if (recordsTaken > 0 || bytes.size() == 10) {
            // The pre-increment is true only on the 10th record, so EXIT is scheduled exactly
            // once, for the next pump turn.
            if (++recordsTaken == 10)
                program.pump->at(program.pump->turns + 1,
                                 [&] { program.widget<QAbstractButton>(ctl::CmdExit)->click(); });
            port.arriveIn(2, "!");
        } else if (bytes == "?" || bytes == "<") {
            port.arriveIn(2, "!");
        } else if (bytes == "^") {
            port.arriveIn(2, "VER_ORIR-3");
            port.arriveIn(5, "----------");
        }
    };
    bool storeWasRunning = false;
    bool portWasOpen = true;
    program.onEnd = [&] {
        recordsAtExit = recordsTaken;
        storeWasRunning = !program.app->controls().enabled(ctl::CmdStoreNextValues);
        portWasOpen = port.isOpen();
    };
    // FakeDialogs hands out queued answers in order, and only the store's confirmation needs one
    // here.
    program.dialogs->answers = {Answer::Yes};  // the store's confirmation
    program.widget<QAbstractButton>(ctl::CmdStoreNextValues)->click();

    EXPECT_EQ(program.endings, 1);
    // Exactly 10 records at the end means that no record went out after EXIT was clicked.
    EXPECT_EQ(recordsAtExit, 10);
    EXPECT_TRUE(storeWasRunning);
    EXPECT_FALSE(portWasOpen);
}

// All cases share one program, but each case uses a different button, so the clicks do not affect
// one another.
TEST(Program, ValueButtonsStepOnceAClickAndYellowPrioCellsStayPut) {
    Program program;
    QtControls& controls = program.app->controls();
    struct Case {
        ControlId button;
        int clicks;
        std::string caption;
    };
    // Start-up captions are checked above. Prio "6" gives "1" after one click, Silent "N" gives
    // "Y", Redial2 "Y" is back to "Y" after two clicks, and Light "" reaches "R" after two clicks
    // and returns to "" after four. The yellow Prio cell keeps its two blanks.
    const std::vector<Case> cases{
        {green(Input::Red, RowField::Prio), 1, "1"},
        {green(Input::RF3, RowField::Silent), 1, "Y"},
        {green(Input::Bed, RowField::Redial2), 2, "Y"},
        {green(Input::Wired, RowField::Light), 2, "R"},
        {green(Input::RF1, RowField::Light), 4, ""},
        {yellow(Input::Red, RowField::Prio), 3, "  "},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < c.clicks; ++i) program.widget<QAbstractButton>(c.button)->click();
        EXPECT_EQ(controls.text(c.button), c.caption) << c.button.str();
    }
    // After two clicks the Wired Light shows red; after four the RF1 Light has its green-area
    // colour again.
    EXPECT_EQ(controls.background(green(Input::Wired, RowField::Light)), colour::kLightRed);
    EXPECT_EQ(controls.background(green(Input::RF1, RowField::Light)), colour::kGreenArea);
}

TEST(Program, CommandButtonsRunTheirOperations) {
    // Each of these asks or tells first; the script answers No to every question.
    struct Case {
        ControlId button;
        std::string firstBox;
    };
    const std::vector<Case> cases{
        {ctl::CommClearYellowArea, "        CANCEL YELLOW Area."},
        {ctl::Com_Cancel, "        CANCEL Green Area."},
        {ctl::CommStorePalette, "          STORE in PALETTE."},
        {ctl::CmdReadPalette, "           READ from PALETTE"},
    };
    // Each case gets a fresh program, so no box or answer from one case carries over into the
    // next.
    for (const Case& c : cases) {
        Program program;
        program.widget<QAbstractButton>(c.button)->click();
        // ASSERT guards the front() call on the next line.
        ASSERT_FALSE(program.dialogs->shown.empty()) << c.button.str();
        EXPECT_EQ(program.dialogs->shown.front().text, c.firstBox);
        // Every question is answered No, so none of these buttons may end the program.
        EXPECT_EQ(program.endings, 0);
    }
    // Verify asks nothing here; its run is seen through the tag it leaves on its own button.
    Program program;
    program.widget<QAbstractButton>(ctl::CmdVerify)->click();
    EXPECT_FALSE(program.app->controls().tag(ctl::CmdVerify).empty());
}

// Texts the program sets come back byte for byte, whatever the control.
TEST(QtControlsText, ProgramSetTextsComeBackUnchanged) {
    VelmoraMainForm form;
    QtControls controls;
    controls.registerWindow(&form);
    // These cover CR LF, a lone CR and lone LF, trailing blanks, markup characters, non-ASCII
    // bytes and the empty string.
    const std::vector<std::string> texts{
        "Release\r\n",
        "VER_ORIR-3 \r\n \r\n       \r\n",
        "15        ",
        "  \r\n  ",
        "a\rb\n\r\nc ",
        "R&D <b>x</b>",
        std::string("\x80\x81\x8D\x8F\x90\x9D\xA0\xFF", 8),
        "",
    };
    // One control of each kind: a green entry cell, the version box, a caption button, the status
    // label and a yellow display cell.
    const std::vector<ControlId> ids{green(Input::Red, RowField::PhNr1), ctl::TxtPCSoftVersion,
                                     green(Input::Bed, RowField::Light), ctl::LabelStatus,
                                     yellow(Input::RF3, RowField::Prio)};
    for (const ControlId& id : ids) {
        for (const std::string& text : texts) {
            // Each text is set and read back at once, so a failure names both the control and the
            // text that broke it.
            controls.setText(id, text);
            EXPECT_EQ(controls.text(id), text) << id.str();
        }
    }
    // What the widget shows: CR LF as a line break, markup as its characters.
    controls.setText(ctl::LabelStatus, "R&D <b>x</b>");
    // The label shows the markup as its characters, not as bold text.
    EXPECT_EQ(qobject_cast<CaptionLabel*>(controls.widget(ctl::LabelStatus))->text(),
              "R&D <b>x</b>");
    controls.setText(ctl::TxtCancelNewPhNr, "Release\r\n");
    EXPECT_EQ(qobject_cast<EntryCell*>(controls.widget(ctl::TxtCancelNewPhNr))->text(),
              "Release\n");
}

// Qt reports a change when an input method ends an empty edit; nothing was
// edited, so a palette's lone CR or LF must survive it.
TEST(QtControlsText, AChangeThatChangesNothingKeepsTheBytes) {
    VelmoraMainForm form;
    QtControls controls;
    controls.registerWindow(&form);
    const ControlId id = ctl::TxtNewFacilityName;
    // Lone CR, lone LF, CR CR LF, trailing blanks and non-ASCII bytes: none of these survive a
    // round trip through the widget's own text, so the held bytes must be kept.
    const std::string bytes = "A\rB\nC\r\r\nD  \x80\x81 ";
    controls.setText(id, bytes);
    auto* box = qobject_cast<EntryCell*>(controls.widget(id))->editor();
    // A default QInputMethodEvent carries no preedit and no commit text.
    QInputMethodEvent nothing;
    QCoreApplication::sendEvent(box, &nothing);
    EXPECT_EQ(controls.text(id), bytes);
}

TEST(QtControlsText, AUserEditIsReadBackWithCrLfLineBreaks) {
    VelmoraMainForm form;
    QtControls controls;
    controls.registerWindow(&form);
    const ControlId id = ctl::TxtNewFacilityName;
    controls.setText(id, "Haus \r\nA");
    auto* box = qobject_cast<EntryCell*>(controls.widget(id))->editor();
    QTextCursor cursor = box->textCursor();
    cursor.movePosition(QTextCursor::End);
    // Appends a typed line break and U+00E9 after the text the program set.
    cursor.insertText(QString("\n") + QChar(0xE9));  // as Enter and a typed "é" would
    box->setTextCursor(cursor);
    // The program's CR LF comes back unchanged, the typed LF comes back as CR LF, and the é comes
    // back as the single byte 0xE9.
    EXPECT_EQ(controls.text(id), "Haus \r\nA\r\n\xE9");

    // Set again by the program: held exactly once more.
    controls.setText(id, "x\r\n ");
    // After a user edit, a program-set text is again held exactly.
    EXPECT_EQ(controls.text(id), "x\r\n ");
}

TEST(QtControlsState, LeftVisibleTagAndIndexReadBackAsSet) {
    VelmoraMainForm form;  // never shown: visibility is the control's own flag
    QtControls controls;
    controls.registerWindow(&form);
    // Some of these values are not whole pixels: at 96 dpi, 5801 twips is about 386.7 px. So
    // left() must keep the twips as they were set.
    for (int twips : {5880, 5760, 5801, 7681}) {
        controls.setLeft(ctl::ImgYellowHand, twips);
        EXPECT_EQ(controls.left(ctl::ImgYellowHand), twips);
    }
    // The form is never shown, so visible() must report the control's own flag; isVisible() would
    // be false here.
    EXPECT_TRUE(controls.visible(ctl::PictureReadDevice(3)));
    controls.setVisible(ctl::PictureReadDevice(3), false);
    EXPECT_FALSE(controls.visible(ctl::PictureReadDevice(3)));

    EXPECT_EQ(controls.tag(ctl::CmdVerify), "");
    controls.setTag(ctl::CmdVerify, "true");
    EXPECT_EQ(controls.tag(ctl::CmdVerify), "true");

    controls.setIndex(ctl::ComboNewMonth, 12);
    EXPECT_EQ(controls.index(ctl::ComboNewMonth), 12);
    // Index 12 selects "DEC", and text() on a combo box reads the shown entry.
    EXPECT_EQ(controls.text(ctl::ComboNewMonth), "DEC");

    controls.setBackground(green(Input::Red, RowField::Light), colour::kLightRed);
    EXPECT_EQ(controls.background(green(Input::Red, RowField::Light)), colour::kLightRed);
    // Backgrounds are also held for text boxes, not only for buttons.
    controls.setBackground(ctl::TxtRoomNr, colour::kYellowArea);
    EXPECT_EQ(controls.background(ctl::TxtRoomNr), colour::kYellowArea);
}

TEST(QtControlsState, UnknownNamesAreHarmless) {
    VelmoraMainForm form;
    QtControls controls;
    controls.registerWindow(&form);
    // No widget carries this name.
    const ControlId missing("NoSuchControl");
    // Setting text on an unknown control must not fail, and reading it gives an empty string, a
    // null widget and an invisible state.
    controls.setText(missing, "x");
    EXPECT_EQ(controls.text(missing), "");
    EXPECT_EQ(controls.widget(missing), nullptr);
    EXPECT_FALSE(controls.visible(missing));
}

}  // namespace
}  // namespace quarvo::ui

namespace quarvo::ui {
namespace {

// Re-declares the protected insertFromMimeData as public, so the test can call it directly.
struct PastingBox : TextBox {
    using TextBox::insertFromMimeData;
};

// Pasted and dropped text goes through the box's filter, and never as markup.
TEST(TextBoxPaste, InsertsFilteredPlainText) {
    struct Case {
        bool filtered;
        QString text;
        QString html;
        QString expected;
    };
    // The cases are: plain text unchanged; a filter that drops blanks; HTML ignored in favour of
    // the text part; and a filter that leaves nothing.
    const std::vector<Case> cases{
        {false, "12 34", {}, "12 34"},
        {true, "12 34", {}, "1234"},
        {false, "x", "<b>bold</b><img src=a>", "x"},
        {true, "  ", {}, ""},
    };
    for (const Case& c : cases) {
        PastingBox box;
        if (c.filtered) box.pasteFilter = [](const QString& t) { return QString(t).remove(' '); };
        QMimeData mime;
        mime.setText(c.text);
        // HTML is set only where a case gives some, so the other cases carry text alone.
        if (!c.html.isEmpty()) mime.setHtml(c.html);
        box.insertFromMimeData(&mime);
        EXPECT_EQ(box.toPlainText(), c.expected) << c.text.toStdString();
        // No "<img" in the document shows that the HTML part was never inserted.
        EXPECT_EQ(box.document()->toHtml().contains("<img"), false);
    }
}

// After a Verify every differing pair stands framed in red with both values
// as its tooltip, until either of its two controls changes.
TEST(Program, VerifyMarksEveryDifferenceUntilEitherSideChanges) {
    Program program;
    QtControls& controls = program.app->controls();
    const ControlId yellowPhone = yellow(Input::Red, RowField::PhNr1);
    const ControlId greenPhone = green(Input::Red, RowField::PhNr1);
    const ControlId greenSilent = green(Input::Bed, RowField::Silent);
    // Markup in the unit's text must show up as plain characters in the difference tooltip.
    controls.setText(yellowPhone, "<b>0123</b>");  // unit text: shown as characters
    controls.setText(greenPhone, "123");
    controls.setText(yellow(Input::Bed, RowField::Silent), "Y");
    controls.setText(ctl::TxtDate, "3");
    controls.setText(ctl::TxtMenuPhNr, "5");
    program.widget<QAbstractButton>(ctl::CmdVerify)->click();

    auto marked = [&](const ControlId& id) {
        return DifferenceMarks::frameOn(controls.widget(id)) != nullptr;
    };
    // The differing pairs: the Red phone numbers; Bed Silent ("Y" against the green default "N");
    // the date ("3" against "15"); the menu phone number ("5" against " "); and the cancel number,
    // whose new box holds "Release".
    for (const ControlId& id : {yellowPhone, greenPhone, greenSilent, ctl::TxtDate,
                                ctl::ComboNewDate, ctl::TxtMenuPhNr, ctl::TxtCancelNewPhNr})
        EXPECT_TRUE(marked(id)) << id.str();
    // Room numbers are both empty, so they are not marked.
    EXPECT_FALSE(marked(ctl::TxtRoomNr));
    // Markup in the unit's text is escaped; blanks are kept as non-breaking.
    const QString tip = controls.widget(greenPhone)->toolTip().replace(QChar::Nbsp, ' ');
    EXPECT_TRUE(tip.contains(R"(Unit: "&lt;b&gt;0123&lt;/b&gt;" / New: "123")"))
        << tip.toStdString();

    // A click on the green Silent button, a new day and a program-set text
    // each clear their own pair; the others stay.
    program.widget<QAbstractButton>(greenSilent)->click();
    program.widget<QComboBox>(ctl::ComboNewDate)->setCurrentIndex(3);
    controls.setText(yellowPhone, "123");
    // The marks are removed through deferred deletion, so pending deletions are run before frameOn
    // is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const ControlId& id : {yellowPhone, greenPhone, greenSilent, ctl::TxtDate})
        EXPECT_FALSE(marked(id)) << id.str();
    // The menu phone pair was not touched, so its mark stays.
    EXPECT_TRUE(marked(ctl::TxtMenuPhNr));
    // The RED row's own tooltip is back.
    EXPECT_EQ(controls.widget(greenPhone)->toolTip().toStdString(),
              "   Phone Nr.:   Max Length = 10 Digits   ");

    // Typing in a marked green box clears its pair too.
    TextBox* menu = program.widget<EntryCell>(ctl::TxtMenuNewPhNr)->editor();
    // An editor made after the mark lies under its frame.
    const QObjectList stack = controls.widget(ctl::TxtMenuNewPhNr)->children();
    // A sibling later in the children list is drawn on top, so the frame must come after the
    // editor.
    EXPECT_GT(stack.indexOf(DifferenceMarks::frameOn(controls.widget(ctl::TxtMenuNewPhNr))),
              stack.indexOf(menu));
    menu->setFocus();
    menu->insertPlainText("1");
    EXPECT_FALSE(marked(ctl::TxtMenuNewPhNr));
    EXPECT_FALSE(marked(ctl::TxtMenuPhNr));
    // Only the typed-in pair is cleared; the cancel pair keeps its mark.
    EXPECT_TRUE(marked(ctl::TxtCancelPhNr));
}

}  // namespace
}  // namespace quarvo::ui
