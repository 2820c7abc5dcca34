// What a screen reader finds in the windows, asked in-process as an assistive
// technology asks Qt (no accessibility bus): every field of both areas by its
// name with the value it shows, the captions, the status line and its
// announcements, the port window's names; and the window driven by keys alone.

#include <QtGui/private/qguiapplication_p.h>
#include <gtest/gtest.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/link_test_world.h"
#include "core/params/parameter_set_ops.h"
#include "core/params/slot_table.h"
#include "files/history/history_folder.h"
#include "files/history/history_list.h"
#include "files/history/unit_backup.h"
#include "own_data_folder.h"
#include "test_program.h"
#include "ui/assembly/history_access.h"
#include "ui/history_window/backup_list.h"
#include "ui/history_window/history_window.h"
#include "ui/main_window/velmora_main_form.h"
#include "ui/main_window/window_controls.h"
#include "ui/port_window/form_com_port.h"
#include "ui/text/qstring_windows1252.h"
#include "ui/widgets/caption_button.h"
#include "ui/widgets/display_cell.h"
#include "ui/widgets/entry_cell.h"
#include "ui/widgets/text_box.h"

// QStrings in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace quarvo::ui {
namespace {

// Accessibility switched on as a screen reader's presence switches it on,
// with every event Qt would send to it recorded: the object's name and its
// value when the event came.
struct Announcement {
    // Kept so a test can tell kinds of event on the same object apart, such as the status line's
    // TextUpdated and ValueChanged.
    QAccessible::Event type;
    // Name and value are read through the interface when the event arrives, so a later change to
    // the widget leaves the record as it was heard.
    QString name;
    QString value;
};

// A function-local static, because the update handler is a plain function pointer with no captures
// and reaches the list only through this function; each fixture's constructor clears it, and some
// tests clear it again just before the step they check.
std::vector<Announcement>& announcements() {
    static std::vector<Announcement> heard;
    return heard;
}

// Installed as Qt's accessibility update handler, so it runs for every event Qt would pass on to
// an assistive technology; an event without an interface is dropped instead of recorded.
void hear(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    if (iface == nullptr) return;
    announcements().push_back(
        {event->type(), iface->text(QAccessible::Name), iface->text(QAccessible::Value)});
}

// Qt's accessibility is switched on by the platform when an assistive
// technology appears; the offscreen platform has one that nothing switches on.
void setAccessibilityActive(bool active) {
    // The platform integration may have no accessibility object; then nothing is switched on,
    // QAccessible::isActive() stays false and SetUp skips the test.
    if (QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(active);
}

class ScreenReader : public ::testing::Test {
  protected:
    // The order matters: old announcements are cleared and the handler is installed before
    // accessibility is activated, so events raised from activation onward are recorded. The
    // constructor runs before SetUp, whose check depends on this activation.
    ScreenReader() {
        announcements().clear();
        QAccessible::installUpdateHandler(hear);
        setAccessibilityActive(true);
    }
    void SetUp() override {
        // A skip in SetUp leaves the test body unrun, but the destructor still runs and undoes
        // what the constructor did.
        if (!QAccessible::isActive()) GTEST_SKIP() << "no accessibility on this platform";
    }
    ~ScreenReader() override {
        // Undone in the reverse order of the constructor: accessibility goes off before the
        // handler is removed, and passing nullptr gives Qt back its default handler for the next
        // test.
        setAccessibilityActive(false);
        QAccessible::installUpdateHandler(nullptr);
    }
};

// Every named object under `root`, as a screen reader walks the tree.
std::multimap<QString, QAccessibleInterface*> namedObjects(QWidget* root) {
    std::multimap<QString, QAccessibleInterface*> found;
    // An explicit stack gives a depth-first walk from the root's interface through every child, as
    // a screen reader would walk it.
    std::vector<QAccessibleInterface*> todo{QAccessible::queryAccessibleInterface(root)};
    while (!todo.empty()) {
        QAccessibleInterface* iface = todo.back();
        todo.pop_back();
        // A child the tree reports without an interface is skipped.
        if (iface == nullptr) continue;
        const QString name = iface->text(QAccessible::Name);
        // Only objects with a non-empty name are kept. A multimap keeps repeated names, so a test
        // can use count() to check that a name is unique.
        if (!name.isEmpty()) found.emplace(name, iface);
        for (int i = 0; i < iface->childCount(); ++i) todo.push_back(iface->child(i));
    }
    return found;
}

// Lists every control of one area: each row field of each input, then the area's own single
// fields. The yellow area lists eleven of these, including its date and device version. The green
// area lists eight and ends on the PC version. The green date lists are combo boxes and are
// checked on their own further down.
std::vector<ControlId> areaFields(Area area) {
    std::vector<ControlId> ids;
    for (Input input : kInputs)
        for (RowField field : kRowFields) ids.push_back(ControlId::row(area, input, field));
    if (area == Area::Yellow) {
        for (const ControlId& id :
             {ctl::TxtMenuPhNr, ctl::TxtActivitiesPhNr, ctl::TxtMenuActivitiesDelay,
              ctl::TxtCancelPhNr, ctl::TxtFacilityName, ctl::TxtRoomNr, ctl::TxtSerialNr,
              ctl::TxtYear, ctl::TxtMonth, ctl::TxtDate, ctl::TxtDeviceSoftVersion})
            ids.push_back(id);
    } else {
        for (const ControlId& id :
             {ctl::TxtMenuNewPhNr, ctl::TxtActivitiesNewPhNr, ctl::TxtMenuActivitiesNewDelay,
              ctl::TxtCancelNewPhNr, ctl::TxtNewFacilityName, ctl::TxtNewRoomNr,
              ctl::TxtNewSerialNr, ctl::TxtPCSoftVersion})
            ids.push_back(id);
    }
    return ids;
}

// A READ of a unit holding values of every kind, through the fakes: the
// green area is packed into the unit's records, and the unit answers the
// version request and the parameter request from them.
struct ReadProgram {
    ReadProgram() {
        // Setting the turn floor to zero makes the read's budgets count turns only, so no wall
        // time elapses between the scripted answers.
        program.app->context().turnFloor = std::chrono::nanoseconds(0);  // budgets count turns
        Controls& c = program.app->controls();
        // Values of several kinds are placed in the green area: phone numbers, a delay, button
        // letters and a priority. The facility name carries a byte outside ASCII, so the text
        // passes through the Windows-1252 conversion that shown() applies.
        c.setText(green(Input::Red, RowField::PhNr1), "0041446681");
        c.setText(green(Input::Bed, RowField::PhNr2), "08001");
        c.setText(green(Input::Bed, RowField::Delay), "15");
        c.setText(green(Input::RF2, RowField::Light), "B");
        c.setText(green(Input::Wired, RowField::Redial2), "N");
        c.setText(green(Input::RF3, RowField::Prio), "3");
        c.setText(ctl::TxtNewFacilityName, "H\xE4us am Sonnenhang 3");
        c.setText(ctl::TxtNewRoomNr, "0214");
        // Free text, the one kind of record a unit can hold markup in: read as
        // plain text, never as markup.
        c.setText(ctl::TxtNewSerialNr, "SN&1<b>");
        // The green year list is put on its fifth entry, so the date lists do not read their
        // start-up entry.
        c.setIndex(ctl::ComboNewYear, 5);
        ModVelmora unit;
        // The green controls are packed into a fresh unit. Its slots 1 to kParameterSlots become
        // the scripted unit's records, so records[0] holds Slots[1] and slot 0 is left out.
        PackNewValues(unit, c);
        this->unit.records.assign(unit.Slots.begin() + 1, unit.Slots.begin() + 1 + kParameterSlots);
        // Ties the scripted unit to the program's scripted port, so the version request and the
        // parameter requests sent by READ receive answers.
        this->unit.answerOn(*program.scripted);
    }
    void read() {
        // QAbstractButton::click emits clicked at once, so the whole read runs within this call.
        program.widget<QAbstractButton>(ctl::CmdReadDevice)->click();
        // The streamed message is evaluated only when the assertion fails, so front() is reached
        // only when at least one dialog was shown.
        ASSERT_TRUE(program.dialogs->shown.empty()) << program.dialogs->shown.front().text;
    }
    QString shown(const ControlId& id) {
        // Gives what a screen reader should hear for a control: its held Windows-1252 text
        // converted, with document line breaks. As the focus test shows, a held "12\r\n" is heard
        // as "12\n".
        return withDocumentLineBreaks(fromWindows1252(program.app->controls().text(id)));
    }

    // Declared before unit, so the program and its scripted port exist by the time the constructor
    // body ties the unit to them.
    Program program{std::make_unique<test::ScriptedPort>()};
    test::ScriptedUnit unit;
};

TEST_F(ScreenReader, EveryFieldOfBothAreasIsReadByItsOwnNameWithWhatItShows) {
    ReadProgram world;
    world.read();
    QtControls& controls = world.program.app->controls();
    // Yellow fields hold their values padded to ten characters: "0214" plus six spaces. The same
    // padding appears in "08001     " and "3         " below.
    ASSERT_EQ(controls.text(ctl::TxtRoomNr), "0214      ");
    // A field the installer has been to reads the same through its editor.
    auto* visited = world.program.widget<EntryCell>(ctl::TxtNewRoomNr);
    // The returned editor is discarded; the call matters only because it gives this green cell its
    // editor before the tree is walked.
    visited->editor();

    // The tree is walked once, after the read, so every value it reports already includes what the
    // read brought in.
    const auto named = namedObjects(&world.program.app->mainWindow());
    for (Area area : {Area::Yellow, Area::Green}) {
        for (const ControlId& id : areaFields(area)) {
            QWidget* widget = controls.widget(id);
            const QString name = widget->accessibleName();
            SCOPED_TRACE(id.str() + " \"" + name.toStdString() + "\"");
            ASSERT_FALSE(name.isEmpty());
            // The name must be unique across the whole main window, so find() below is certain to
            // return this widget's own interface.
            ASSERT_EQ(named.count(name), 1u);
            QAccessibleInterface* field = named.find(name)->second;
            const QString value = world.shown(id);
            // The field's Value and its text interface, asked for characters 0 to characterCount,
            // must both give exactly what shown() gives.
            EXPECT_EQ(field->text(QAccessible::Value), value);
            ASSERT_NE(field->textInterface(), nullptr);
            EXPECT_EQ(field->textInterface()->text(0, field->textInterface()->characterCount()),
                      value);
            const bool button = qobject_cast<CaptionButton*>(widget) != nullptr;
            // CaptionButton value buttons must be announced as push buttons, and every other field
            // as editable text.
            EXPECT_EQ(field->role(), button ? QAccessible::PushButton : QAccessible::EditableText);
            // Every yellow field must be read-only. A green field is checked as editable only when
            // it is an enabled text field; green buttons and disabled fields are not checked here.
            if (area == Area::Yellow) {
                EXPECT_TRUE(field->state().readOnly);
            } else if (!button && widget->isEnabled()) {
                EXPECT_TRUE(field->state().editable);
                EXPECT_FALSE(field->state().readOnly);
            }
        }
    }
    // The read put the unit's values into the yellow area; they are read as shown.
    EXPECT_EQ(world.shown(ctl::TxtRoomNr), "0214      ");
    // These names come from the loop above, so each has exactly one match. The bed phone number
    // "08001" was packed into the unit and comes back padded to ten characters.
    EXPECT_EQ(
        named.find("Yellow area, BED Button, phone number 2")->second->text(QAccessible::Value),
        "08001     ");
    // The serial number's markup is heard as typed text, "SN&1<b>" plus three spaces, and is not
    // rendered.
    EXPECT_EQ(named.find("Yellow area, serial number")->second->text(QAccessible::Value),
              "SN&1<b>   ");
    // The green cancel field is not touched by the setup, so it is heard with its start-up text,
    // ending in a line break.
    EXPECT_EQ(named.find("Green area, Cancel phone number")->second->text(QAccessible::Value),
              "Release\n");
    EXPECT_EQ(named.find("Yellow area, RF3 Sensor, priority")->second->text(QAccessible::Value),
              "3         ");
    // The date lists read their entry.
    for (const ControlId& id : {ctl::ComboNewYear, ctl::ComboNewMonth, ctl::ComboNewDate}) {
        // Each green date list must be a uniquely named ComboBox whose Value is its current entry,
        // including the year on the entry chosen in ReadProgram.
        const QString name = controls.widget(id)->accessibleName();
        ASSERT_EQ(named.count(name), 1u) << id.str();
        QAccessibleInterface* list = named.find(name)->second;
        EXPECT_EQ(list->role(), QAccessible::ComboBox) << id.str();
        EXPECT_EQ(list->text(QAccessible::Value), world.shown(id)) << id.str();
    }
}

TEST_F(ScreenReader, CaptionsAreStaticTextReadAsTheyStand) {
    Program program;
    const auto named = namedObjects(&program.app->mainWindow());
    // Captions are matched with their double spaces as they stand. ASSERT_GE allows a caption to
    // appear more than once, and only the first match is checked.
    for (const char* caption : {"Room  #", "RED  Button", "Delay     min", "PC  Soft Version"}) {
        ASSERT_GE(named.count(caption), 1u) << caption;
        QAccessibleInterface* label = named.find(caption)->second;
        EXPECT_EQ(label->role(), QAccessible::StaticText) << caption;
        EXPECT_EQ(label->text(QAccessible::Value), caption);
    }
}

TEST_F(ScreenReader, TheStatusLineReadsAndAnnouncesEveryPhaseOfARead) {
    ReadProgram world;
    world.read();

    std::vector<QString> statusHeard;
    bool valueChangeHeard = false;
    bool roomHeard = false;
    for (const Announcement& a : announcements()) {
        // Only TextUpdated events collect status texts, in the order they were heard; a
        // ValueChanged for the same status line only needs to appear once.
        if (a.name == "Status" && a.type == QAccessible::TextUpdated)
            statusHeard.push_back(a.value);
        if (a.name == "Status" && a.type == QAccessible::ValueChanged) valueChangeHeard = true;
        if (a.name == "Yellow area, room number" && a.type == QAccessible::TextUpdated)
            roomHeard = roomHeard || a.value == "0214      ";
    }
    // Seven fixed phases cover the version request, the status being cleared and the start of the
    // data upload. One "Uploading Parameter = n" follows for each slot from 1 to kParameterSlots,
    // and a closing "" ends the read, giving 8 + kParameterSlots texts in all.
    std::vector<QString> expected{"Trying to Connect (Device Soft Version Read-Button) !",
                                  "Uploading Device Soft Version  (Read-Button)..",
                                  "Uploading Device Soft Version ",
                                  "",
                                  "Device Soft Version OK !  (Read-Button) ",
                                  "Trying to Connect! ",
                                  "Uploading Data.."};
    for (int slot = 1; slot <= kParameterSlots; ++slot)
        expected.push_back(QStringLiteral("Uploading Parameter = %1").arg(slot));
    expected.push_back("");
    EXPECT_EQ(statusHeard, expected);
    EXPECT_TRUE(valueChangeHeard);
    EXPECT_TRUE(roomHeard);

    // Once the read is over the status line is empty. Setting its text directly must change the
    // Value at once and must make the newest announcement carry the new text.
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(
        world.program.app->controls().widget(ctl::LabelStatus));
    EXPECT_EQ(status->text(QAccessible::Name), "Status");
    EXPECT_EQ(status->text(QAccessible::Value), "");
    world.program.app->controls().setText(ctl::LabelStatus, "VERIFY SUCEEDED !");
    EXPECT_EQ(status->text(QAccessible::Value), "VERIFY SUCEEDED !");
    ASSERT_FALSE(announcements().empty());
    EXPECT_EQ(announcements().back().value, "VERIFY SUCEEDED !");
}

TEST_F(ScreenReader, FocusingAGreenFieldMakesItsEditorAndKeepsItsValueAsHeld) {
    Program program;
    // The window has to be shown and active before a widget in it can take keyboard focus through
    // the focus action.
    program.app->mainWindow().show();
    QApplication::setActiveWindow(&program.app->mainWindow());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.app->mainWindow()));
    QtControls& controls = program.app->controls();
    controls.setText(ctl::TxtMenuNewPhNr, "12\r\n");
    auto* cell = program.widget<EntryCell>(ctl::TxtMenuNewPhNr);
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(cell);
    ASSERT_FALSE(cell->hasEditor());
    EXPECT_TRUE(field->state().focusable);
    ASSERT_NE(field->actionInterface(), nullptr);

    // Asks for focus in the way an assistive technology would; the cell has no editor before this
    // call.
    field->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());

    ASSERT_TRUE(cell->hasEditor());
    EXPECT_TRUE(cell->editor()->hasFocus());
    EXPECT_EQ(controls.text(ctl::TxtMenuNewPhNr), "12\r\n");  // nothing was edited
    EXPECT_TRUE(program.dialogs->shown.empty());
    // The editor is the field now; the cell only holds it.
    EXPECT_EQ(field->text(QAccessible::Name), "");
    QAccessibleInterface* editor = QAccessible::queryAccessibleInterface(cell->editor());
    EXPECT_EQ(editor->text(QAccessible::Name), "Green area, Menu phone number");
    EXPECT_EQ(editor->text(QAccessible::Value), "12\n");
    EXPECT_EQ(editor->text(QAccessible::Description), "  Max Length = 5 Digits   ");
}

TEST_F(ScreenReader, PressingAValueButtonThroughTheInterfaceStepsItAndAnnouncesTheValue) {
    Program program;
    const ControlId silent = green(Input::Red, RowField::Silent);
    QAccessibleInterface* button =
        QAccessible::queryAccessibleInterface(program.app->controls().widget(silent));
    EXPECT_EQ(button->text(QAccessible::Value), "N");
    // Cleared so that the first event recorded after the press has to be the button's own.
    announcements().clear();
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press runs through the event loop and not inside doAction, so the test waits up to one
    // second for the value to step from "N" to "Y".
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.app->controls().text(silent) == "Y"; }, 1000));
    EXPECT_EQ(button->text(QAccessible::Value), "Y");
    ASSERT_FALSE(announcements().empty());
    EXPECT_EQ(announcements().front().name, "Green area, RED Button, silent");
    EXPECT_EQ(announcements().front().value, "Y");
}

TEST_F(ScreenReader, ThePortWindowNamesEachControlAfterItsComNumber) {
    QWidget mainWindow;
    ModVelmora state;
    // A plain parent widget and a fresh state are enough for the port window. Each of COM1 to COM3
    // has a device list, a label for what it stands for and a state label, each named "COMn " plus
    // its role.
    FormComPort window(state, &mainWindow);
    window.show();
    for (int n = 1; n <= 3; ++n) {
        const QString com = QStringLiteral("COM%1 ").arg(n);
        struct Case {
            QWidget* widget;
            QString name;
            QString value;
        };
        for (const Case& c :
             {Case{window.deviceChoice(n), com + "device", window.deviceChoice(n)->currentText()},
              Case{window.deviceLabel(n), com + "stands for", window.deviceLabel(n)->text()},
              Case{window.stateLabel(n), com + "state", window.stateLabel(n)->text()}}) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(c.widget);
            EXPECT_EQ(iface->text(QAccessible::Name), c.name);
            EXPECT_FALSE(c.value.isEmpty()) << c.name.toStdString();
            // A label may report its text as its Value or as its Description, so either one may
            // hold the shown text; the shown text also must not be empty.
            EXPECT_TRUE(iface->text(QAccessible::Value) == c.value ||
                        iface->text(QAccessible::Description) == c.value)
                << c.name.toStdString();
        }
    }
}

// --- Presses through the interface

// Every button of both windows a screen reader can press: the press returns
// before the click runs (an operation's box would hold the call), and the
// click follows at once.
TEST_F(ScreenReader, EveryButtonsPressReturnsAtOnceAndTheClickFollows) {
    Program program;
    std::vector<QAbstractButton*> buttons;
    // Collects the main window's CaptionButtons and the port window's QPushButtons into one list.
    for (auto* button : program.app->mainWindow().findChildren<CaptionButton*>())
        buttons.push_back(button);
    ModVelmora state;
    FormComPort portWindow(state, &program.app->mainWindow());
    for (auto* button : portWindow.findChildren<QPushButton*>()) buttons.push_back(button);
    ASSERT_GE(buttons.size(), 42u);  // 30 value buttons, 10 commands, Back to Main and more
    for (QAbstractButton* button : buttons) {
        // Disabled buttons cannot be pressed, so they are skipped.
        if (!button->isEnabled()) continue;
        SCOPED_TRACE(button->objectName().toStdString());
        QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);  // only counted
        int clicks = 0;
        QObject counter;  // the count ends with this round
        // The counter object is the context of the connection, so the lambda is disconnected when
        // counter goes out of scope at the end of the round. That keeps the reference to clicks
        // from outliving the variable.
        QObject::connect(button, &QAbstractButton::clicked, &counter, [&clicks] { ++clicks; });
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(iface->actionInterface(), nullptr);
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // A count of zero right after doAction returns shows the click was queued. qWaitFor then
        // runs the event loop until exactly one click has arrived.
        EXPECT_EQ(clicks, 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return clicks == 1; }, 1000));
    }
}

// Answers every message box that comes up while it lives (from inside the
// box's own loop, as a person would) and keeps their texts in order.
class BoxAnswerer {
  public:
    explicit BoxAnswerer(QMessageBox::StandardButton answer) : answer_(answer) {
        // Polls every 20 ms. The timer fires in whichever event loop is running, including the
        // nested loop of a modal box's exec, and that is how a box gets answered from inside its
        // own loop.
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answerShownBox(); });
        timer_.start();
    }
    const std::vector<QString>& texts() const { return texts_; }

  private:
    void answerShownBox() {
        // Acts only on a QMessageBox that is the active modal widget and visible; otherwise it
        // waits for the next tick.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        // The text is recorded before the click, because clicking closes the box.
        texts_.push_back(box->text());
        QAbstractButton* button =
            box->button(answer_) != nullptr ? box->button(answer_) : box->button(QMessageBox::Ok);
        button->click();
    }

    QMessageBox::StandardButton answer_;
    // Owned by the answerer, so answering stops when the answerer goes out of scope at the end of
    // each round.
    QTimer timer_;
    std::vector<QString> texts_;
};

// Pressed as Orca and NVDA press, Verify and STORE into Device answer the
// call at once; their boxes then come up over the window and are answered.
TEST_F(ScreenReader, VerifyAndStorePressedByTheirActionAnswerAtOnceAndShowTheirBoxes) {
    // A full platform with fakes: the clock is set to a fixed date, the pump runs on that clock,
    // the port stays silent, and endProgram does nothing, so no operation can end the test
    // process.
    QuarvoPlatform platform;  // real message boxes over the window
    auto clock = std::make_unique<test::FakeClock>();
    clock->date = {2026, 3, 15};
    // The pump is built from the clock before the clock's pointer is moved into the platform.
    // Moving a unique_ptr leaves the clock object where it is, so the pump's reference stays
    // valid.
    auto pump = std::make_unique<test::FakePump>(*clock);
    platform.port = std::make_unique<test::SilentPort>();
    platform.pump = std::move(pump);
    platform.clock = std::move(clock);
    platform.endProgram = [] {};
    QuarvoApplication app(std::move(platform));
    app.mainWindow().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&app.mainWindow()));

    struct Case {
        ControlId button;
        QMessageBox::StandardButton answer;
        QString firstBox;
    };
    // Verify is answered Ok, and its first box must begin with "FAILURE  in ". Store is answered
    // No; an empty prefix matches any text, so for Store the check is only that some box came up.
    for (const Case& c : {Case{ctl::CmdVerify, QMessageBox::Ok, "FAILURE  in "},
                          Case{ctl::CmdStoreNextValues, QMessageBox::No, ""}}) {
        SCOPED_TRACE(c.button.str());
        QWidget* button = app.controls().widget(c.button);
        // Qt calls slots in the order they were connected, so this lambda runs only after the
        // operation's own handler has returned.
        bool ran = false;  // connected after the operation: set once it has returned
        QObject context;
        QObject::connect(qobject_cast<QAbstractButton*>(button), &QAbstractButton::clicked,
                         &context, [&ran] { ran = true; });
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
        BoxAnswerer person(c.answer);  // were the box shown inside the call, it would end it
        QElapsedTimer answered;
        answered.start();
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press must return within one second, before the operation runs and before any box is
        // shown.
        EXPECT_LT(answered.elapsed(), 1000);
        EXPECT_FALSE(ran);  // the operation runs after the call has returned
        EXPECT_TRUE(person.texts().empty());
        // Runs the event loop for up to five seconds. The queued click runs the operation, and the
        // answerer closes each box from inside that operation's call.
        ASSERT_TRUE(QTest::qWaitFor([&] { return ran; }, 5000));
        ASSERT_FALSE(person.texts().empty());
        EXPECT_TRUE(person.texts().front().startsWith(c.firstBox))
            << person.texts().front().toStdString();
    }
    EXPECT_EQ(app.controls().tag(ctl::CmdVerify), "false");
}

// A Verify mark puts its tip on a green field and takes it away again; the
// field's editor, which the screen reader reads, says it as plain text.
TEST_F(ScreenReader, AGreenEditorsDescriptionFollowsItsFieldsTooltip) {
    Program program;
    QtControls& controls = program.app->controls();
    auto* cell = program.widget<EntryCell>(ctl::TxtMenuNewPhNr);
    // Asking for the editor creates it on a fresh cell, so this interface is the one a screen
    // reader reads for the field.
    QAccessibleInterface* editor = QAccessible::queryAccessibleInterface(cell->editor());
    // The yellow "5" and the green "<b>6</b>" differ, so Verify marks the pair. The tip keeps the
    // markup as literal text, inside quotes after "Unit:" and "New:".
    controls.setText(ctl::TxtMenuPhNr, "5");
    controls.setText(ctl::TxtMenuNewPhNr, "<b>6</b>");
    announcements().clear();
    program.widget<QAbstractButton>(ctl::CmdVerify)->click();
    EXPECT_EQ(editor->text(QAccessible::Description), R"(Unit: "5" / New: "<b>6</b>")");
    bool heard = false;
    for (const Announcement& a : announcements())
        heard = heard || (a.type == QAccessible::DescriptionChanged &&
                          a.name == "Green area, Menu phone number");
    EXPECT_TRUE(heard);

    controls.setText(ctl::TxtMenuNewPhNr, "5");  // the pair's mark goes
    // Once the values are equal, the editor's description goes back to the field's own max-length
    // hint.
    EXPECT_EQ(editor->text(QAccessible::Description), "  Max Length = 5 Digits   ");
    // A field not yet visited reads the mark as plain text too.
    QAccessibleInterface* cancel =
        QAccessible::queryAccessibleInterface(controls.widget(ctl::TxtCancelNewPhNr));
    // The green cancel field never got an editor, but after Verify its own interface must still
    // begin its description with the unit's value as plain text.
    controls.setText(ctl::TxtCancelPhNr, "7");
    program.widget<QAbstractButton>(ctl::CmdVerify)->click();
    EXPECT_TRUE(cancel->text(QAccessible::Description).startsWith(R"(Unit: "7")"))
        << cancel->text(QAccessible::Description).toStdString();
}

// The History window: every control named, each row read whole.
TEST_F(ScreenReader, TheHistoryWindowNamesEveryControlAndReadsEachRow) {
    // Declared first, so it outlives the program and any history window the program opens.
    OwnDataFolder data;
    Program program;
    ModVelmora unit;
    PackNewValues(unit, program.app->controls());
    // A single stored backup is written from the green area's packed values before the History
    // window opens, so the list has exactly one row.
    ASSERT_TRUE(keepUnitBackup(unit, "V", BackupKind::Stored, historyFolder()).result.ok());
    program.widget<QAbstractButton>(ctl_ui::CmdHistory)->click();
    HistoryWindow* window = program.app->history().window();
    ASSERT_NE(window, nullptr);

    const auto named = namedObjects(window);
    // Each of the seven controls must be found by name exactly once in the window's tree.
    for (const char* name :
         {"Filter by room, serial or phone number", "Backups, newest first", "Backups found",
          "Load into green area", "Compare with green area", "Open folder", "Close"})
        EXPECT_EQ(named.count(name), 1u) << name;

    const std::vector<HistoryEntry> listed = listHistory(historyFolder());
    ASSERT_EQ(listed.size(), 1u);
    // The expected row text is the shown backup time, the room, the serial number and the kind
    // ("stored" for BackupKind::Stored), joined with commas.
    const QString row =
        QString::fromStdString(shownBackupTime(listed[0]) + ", room " + listed[0].name.room +
                               ", serial number " + listed[0].name.serial + ", stored");
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(window->list());
    ASSERT_NE(list->tableInterface(), nullptr);
    // Every one of the row's four cells must be named with the whole row, so a screen reader hears
    // the full entry whichever column it lands on.
    for (int column = 0; column < 4; ++column) {
        QAccessibleInterface* cell = list->tableInterface()->cellAt(0, column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), row) << column;
    }
}

// Beside the filter, how many backups it shows; a screen reader hears each
// change as the label's new name and as the filter's new description.
TEST_F(ScreenReader, TheHistoryWindowSaysHowManyBackupsTheFilterShows) {
    OwnDataFolder data;
    Program program;
    for (const auto& [room, serial] :
         {std::pair{"0101", "QV-1"}, {"0214", "QV-2"}, {"1214", "AB-9"}}) {
        ModVelmora unit;
        PackNewValues(unit, program.app->controls());
        // The packed slots bound to the green room and serial fields are overwritten, which gives
        // three backups that differ only in room and serial.
        for (const SlotBinding& binding : kSlotTable) {
            if (binding.green == ctl::TxtNewRoomNr) unit.Slots[binding.slot] = room;
            if (binding.green == ctl::TxtNewSerialNr) unit.Slots[binding.slot] = serial;
        }
        ASSERT_TRUE(keepUnitBackup(unit, "V", BackupKind::Read, historyFolder()).result.ok());
    }
    program.widget<QAbstractButton>(ctl_ui::CmdHistory)->click();
    HistoryWindow* window = program.app->history().window();
    ASSERT_NE(window, nullptr);
    QAccessibleInterface* filter = QAccessible::queryAccessibleInterface(window->filter());
    QAccessibleInterface* count = QAccessible::queryAccessibleInterface(window->count());
    EXPECT_EQ(count->role(), QAccessible::StaticText);

    QString shown = window->count()->text();
    EXPECT_EQ(shown, "3 of 3 backups");

    // Traced through the three backups: "214" matches rooms 0214 and 1214, giving 2; "0214" gives
    // 1; "021" still matches only 0214, so the count stays at 1 and nothing is announced; "0999"
    // gives 0; "09" keeps 0; "qv" matches QV-1 and QV-2 regardless of case, giving 2; "" shows all
    // 3.
    const struct {
        const char* typed;
        const char* count;  // nullptr: as before, and nothing is said
    } cases[] = {
        {"214", "2 of 3 backups"}, {"0214", "1 of 3 backups"},
        {"021", nullptr},          {"0999", "0 of 3 backups"},
        {"09", nullptr},           {"qv", "2 of 3 backups"},
        {"", "3 of 3 backups"},
    };
    for (const auto& c : cases) {
        announcements().clear();
        window->filter()->setText(c.typed);
        // The expected text changes only when a case gives a count; otherwise the previous count
        // must still stand.
        if (c.count != nullptr) shown = c.count;
        EXPECT_EQ(window->count()->text(), shown) << c.typed;
        EXPECT_EQ(count->text(QAccessible::Name), shown) << c.typed;
        EXPECT_EQ(filter->text(QAccessible::Description), shown) << c.typed;
        int labelHeard = 0, filterHeard = 0;
        for (const Announcement& a : announcements()) {
            // The label announces its new text as its name, and the filter announces a description
            // change. Each must be heard exactly once when the count changes and never when it
            // stays.
            labelHeard += a.type == QAccessible::NameChanged && a.name == shown;
            filterHeard += a.type == QAccessible::DescriptionChanged &&
                           a.name == "Filter by room, serial or phone number";
        }
        EXPECT_EQ(labelHeard, c.count != nullptr ? 1 : 0) << c.typed;
        EXPECT_EQ(filterHeard, c.count != nullptr ? 1 : 0) << c.typed;
    }
}

// --- Keys alone

QString focusedControl() {
    // With no focused widget, an empty name comes back.
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) return {};
    // A green field's editor stands for its cell.
    if (qobject_cast<TextBox*>(focus) != nullptr && focus->parentWidget() != nullptr)
        return focus->parentWidget()->objectName();
    // Any other focused widget is reported by its object name, which is its control's name.
    return focus->objectName();
}

// Shows the window, makes it active and reports whether it became active in time, so a caller can
// stop before sending keys to an inactive window.
bool showActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

TEST(Keyboard, TabGoesThroughTheWindowAsTheEyeReadsItFromReadFromDevice) {
    Program program;
    QWidget& window = program.app->mainWindow();
    ASSERT_TRUE(showActive(window));
    // After the window is shown, focus starts on the READ button.
    ASSERT_EQ(focusedControl(), "CmdReadDevice");

    std::vector<std::string> expected;
    for (const char* name : {"CmdVerify", "CommClearYellowArea", "Com_Cancel", "CmdExit"})
        expected.push_back(name);
    // After the four commands, Tab goes through the green rows, input by input and field by field.
    for (Input input : kInputs)
        for (RowField field : kRowFields) expected.push_back(green(input, field).str());
    for (const char* name : {"TxtMenuNewPhNr", "TxtActivitiesNewPhNr", "TxtMenuActivitiesNewDelay",
                             "TxtNewFacilityName", "TxtNewRoomNr", "TxtNewSerialNr", "ComboNewYear",
                             "ComboNewMonth", "ComboNewDate", "CommStorePalette", "CmdReadPalette",
                             "CmdPortSelect", "CmdFacility", "CmdHistory"})
        expected.push_back(name);
    // The yellow priority buttons come after the green single fields, the date lists and the side
    // commands.
    for (Input input : kInputs) expected.push_back(yellow(input, RowField::Prio).str());
    expected.push_back("CmdStoreNextValues");
    // One Tab is pressed for each expected stop, so the final press checks that focus wraps from
    // STORE back to READ.
    expected.push_back("CmdReadDevice");

    std::vector<std::string> visited;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Keys are sent to whichever widget has focus, which is a green cell's editor when focus
        // is on a green field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(focusedControl().toStdString());
    }
    EXPECT_EQ(visited, expected);
    EXPECT_TRUE(program.dialogs->shown.empty());  // Tab is no typed character

    // One Backtab from READ must step back across the wrap to STORE.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(focusedControl(), "CmdStoreNextValues");
}

TEST(Keyboard, SpaceAndEnterPressTheFocusedButtonAndArrowsMoveTheDateLists) {
    Program program;
    QWidget& window = program.app->mainWindow();
    ASSERT_TRUE(showActive(window));
    QtControls& controls = program.app->controls();

    const ControlId prio = green(Input::Bed, RowField::Prio);
    controls.widget(prio)->setFocus();
    // Space, Return and keypad Enter each press the focused value button, and the priority must
    // end on "3" after the three presses.
    QTest::keyClick(controls.widget(prio), Qt::Key_Space);
    QTest::keyClick(controls.widget(prio), Qt::Key_Return);
    QTest::keyClick(controls.widget(prio), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(controls.text(prio), "3");

    auto* month = program.widget<QComboBox>(ctl::ComboNewMonth);
    month->setFocus();
    // One Down gives "APR", so the list started on MAR; two Ups from APR then give "FEB".
    QTest::keyClick(month, Qt::Key_Down);
    EXPECT_EQ(controls.text(ctl::ComboNewMonth), "APR");
    QTest::keyClick(month, Qt::Key_Up);
    QTest::keyClick(month, Qt::Key_Up);
    EXPECT_EQ(controls.text(ctl::ComboNewMonth), "FEB");

    // Enter on Verify runs it: equal areas after start-up differ in the version.
    controls.widget(ctl::CmdVerify)->setFocus();
    // Return on a focused Verify runs it, and the comparison must show a dialog.
    QTest::keyClick(controls.widget(ctl::CmdVerify), Qt::Key_Return);
    EXPECT_FALSE(program.dialogs->shown.empty());
}

// READ disables its own button while it runs; the focus comes back to it, so
// a second Enter reads again instead of answering Cancel Green Area's question.
TEST(Keyboard, TheFocusComesBackToTheButtonOfAnOperationStartedWithEnter) {
    ReadProgram world;
    QWidget& window = world.program.app->mainWindow();
    ASSERT_TRUE(showActive(window));
    ASSERT_EQ(focusedControl(), "CmdReadDevice");

    // Return on READ runs the whole read within keyClick, so the yellow room field is already
    // filled on the next line.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(world.program.app->controls().text(ctl::TxtRoomNr), "0214      ");
    EXPECT_TRUE(world.program.dialogs->shown.empty());
    // READ disabled its own button while it ran, and focus must be back on it afterward.
    EXPECT_EQ(focusedControl(), "CmdReadDevice");
}

}  // namespace
}  // namespace quarvo::ui
