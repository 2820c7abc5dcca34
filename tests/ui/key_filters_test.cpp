// Typing and pasting into the green boxes of the main window through real key
// events and the clipboard.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "fake_dialogs.h"
#include "ui/editing/key_filter.h"
#include "ui/editing/key_rules.h"
#include "ui/main_window/velmora_main_form.h"
#include "ui/widgets/entry_cell.h"
#include "ui/widgets/text_box.h"

namespace quarvo::ui {
namespace {

using test::FakeDialogs;

// The main window with the key filters installed.
class GreenBoxes {
  public:
    // The filters report refusals through the fake dialogs, so each box's text is recorded instead
    // of shown modally. The window is shown so focus and key events reach its boxes.
    GreenBoxes() {
        installKeyFilters(&window, dialogs);
        // Disabled in the program, so nothing types into it; its rule still stands.
        window.findChild<EntryCell*>(QString::fromLatin1(ctl::TxtCancelNewPhNr.name()))
            ->setEnabled(true);
        window.show();
    }
    // The box's editor, made here as when the user first comes to it.
    TextBox* box(const ControlId& id) {
        return window.findChild<EntryCell*>(QString::fromLatin1(id.name()))->editor();
    }

    // Declared before window, so the dialogs the filters use are built first and destroyed last.
    FakeDialogs dialogs;
    VelmoraMainForm window;
};

// One key press: a plain character, a special key, or a key with modifiers.
struct Stroke {
    // The key code and the text are sent together, as a keyboard sends them; the text is what a
    // character key types, and may be empty.
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Each character becomes a key whose code is its upper-case form, as Qt's letter keys are, while
// the text keeps the case typed. For example, 'f' is sent as Qt::Key_F with text "f", which the
// cancel-number case needs to tell f from F.
std::vector<Stroke> chars(const QString& typed) {
    std::vector<Stroke> strokes;
    for (QChar c : typed) {
        const char32_t code = c.toUpper().unicode();
        strokes.push_back({static_cast<Qt::Key>(code), QString(c)});
    }
    return strokes;
}
// A special key carries whatever character QTest::keyToAscii gives it, or no text when it gives
// none.
Stroke key(Qt::Key k) {
    return {k, QTest::keyToAscii(k) ? QString(QChar(QTest::keyToAscii(k))) : QString()};
}
// Ctrl+letter carries no text; the Ctrl+B case shows that the filter still refuses it with a box.
Stroke ctrl(Qt::Key letter) {
    return {letter, QString(), Qt::ControlModifier};
}

// Turns a braced list into a vector so it can start a chain of the + operators below.
std::vector<Stroke> keys(std::initializer_list<Stroke> strokes) {
    return strokes;
}

// Joins stroke lists; the left side is taken by value, so each + returns a new list.
std::vector<Stroke> operator+(std::vector<Stroke> a, const std::vector<Stroke>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
std::vector<Stroke> operator+(std::vector<Stroke> a, const Stroke& b) {
    a.push_back(b);
    return a;
}

const std::string kWrong = "Wrong Entry! It was not a Number!";
const std::string kOmega = "This character cannot be stored in the unit and was left out: U+03A9";

// One typing run: the box, its text before, whether all of it is selected, the strokes, the text
// after, and the text of every box shown, one entry per box in order.
struct TypingCase {
    const char* what;
    ControlId box;
    QString start;
    bool selectAll;
    std::vector<Stroke> strokes;
    QString expected;
    std::vector<std::string> boxes;
};

const ControlId kPhone = green(Input::Red, RowField::PhNr1);
const ControlId kRf3Phone = green(Input::RF3, RowField::PhNr2);
const ControlId kDelay = green(Input::Wired, RowField::Delay);

// Limits worked from the cases: a phone box holds 10 digits, so an 11th is dropped silently, and a
// delay box holds 2 characters, so "9.5" leaves "9.". The facility name holds 20 with a line break
// counting two, so 18 characters and a break fill it, and 19 leave no room for one. A serial holds
// 10.
std::vector<TypingCase> typingCases() {
    const QString full = QStringLiteral("1234567890");
    return {
        {"digits go in", kPhone, "", false, chars("0123456789"), "0123456789", {}},
        {"each refused character gets its own box, Enter and space too",
         kPhone,
         "",
         false,
         chars("1a 2") + key(Qt::Key_Return) + chars(",") + key(Qt::Key_Enter),
         "12",
         {kWrong, kWrong, kWrong, kWrong, kWrong}},
        {"a control character is refused", kRf3Phone, "1", false, {ctrl(Qt::Key_B)}, "1", {kWrong}},
        {"Escape is a character too", kRf3Phone, "1", false, {key(Qt::Key_Escape)}, "1", {kWrong}},
        {"a digit beyond the limit is dropped without a box",
         kPhone,
         "",
         false,
         chars("12345678901"),
         full,
         {}},
        {"a refused character in a full box still shows the box",
         kPhone,
         full,
         false,
         chars("x"),
         full,
         {kWrong}},
        {"a typed digit replaces the selection within the limit",
         kPhone,
         full,
         true,
         chars("5"),
         "5",
         {}},
        {"backspace removes the start-up blank, a blank cannot come back",
         ctl::TxtMenuNewPhNr,
         " ",
         false,
         keys({key(Qt::Key_End), key(Qt::Key_Backspace)}) + chars(" 5"),
         "5",
         {kWrong}},
        {"Tab moves on and types nothing", kPhone, "1", false, {key(Qt::Key_Tab)}, "1", {}},
        {"moving and deleting keys type nothing",
         ctl::TxtActivitiesNewPhNr,
         "123",
         false,
         {key(Qt::Key_Home), key(Qt::Key_Delete), key(Qt::Key_Right), key(Qt::Key_Left)},
         "23",
         {}},
        {"room number takes digits only",
         ctl::TxtNewRoomNr,
         "",
         false,
         chars("12b"),
         "12",
         {kWrong}},
        {"a delay takes the point anywhere", kDelay, "", false, chars("9."), "9.", {}},
        {"a delay takes two points",
         ctl::TxtMenuActivitiesNewDelay,
         "",
         false,
         chars(".."),
         "..",
         {}},
        {"a third delay character is dropped without a box",
         kDelay,
         "",
         false,
         chars("9.5"),
         "9.",
         {}},
        {"a refused character in a full delay box shows the box",
         kDelay,
         "99",
         false,
         chars("-"),
         "99",
         {kWrong}},
        {"cancel number takes , F R f but not r",
         ctl::TxtCancelNewPhNr,
         "",
         false,
         chars("1,FRfr"),
         "1,FRf",
         {kWrong}},
        {"free box takes anything, Enter is a line break",
         ctl::TxtNewFacilityName,
         "",
         false,
         chars("Ab c!") + key(Qt::Key_Return) + chars("x"),
         "Ab c!\nx",
         {}},
        {"free box counts a line break as two",
         ctl::TxtNewFacilityName,
         "",
         false,
         chars("123456789012345678") + key(Qt::Key_Return) + chars("x"),
         "123456789012345678\n",
         {}},
        {"a line break that does not fit is dropped",
         ctl::TxtNewFacilityName,
         "1234567890123456789",
         false,
         keys({key(Qt::Key_End), key(Qt::Key_Return)}) + chars("y"),
         "1234567890123456789y",
         {}},
        {"serial number stops at ten",
         ctl::TxtNewSerialNr,
         "",
         false,
         chars("ABCDEFGHIJK"),
         "ABCDEFGHIJ",
         {}},
        {"a Windows-1252 character outside ASCII goes in",
         ctl::TxtNewSerialNr,
         "",
         false,
         {{static_cast<Qt::Key>(0x20AC), QStringLiteral("\u20AC")}},
         QStringLiteral("\u20AC"),
         {}},
        {"a character with no byte is left out with its own message",
         ctl::TxtNewFacilityName,
         "A",
         false,
         {key(Qt::Key_End), {static_cast<Qt::Key>(0x03A9), QStringLiteral("\u03A9")}},
         "A",
         {kOmega}},
        {"a character with no byte in a number box is a wrong entry",
         kPhone,
         "",
         false,
         {{static_cast<Qt::Key>(0x03A9), QStringLiteral("\u03A9")}},
         "",
         {kWrong}},
    };
}

// Each case gets a fresh window and fake dialogs so nothing carries over. Strokes are sent as a
// press and release with their text, and every box shown must carry the program's title.
TEST(KeyFilters, TypingFollowsEachBoxRule) {
    for (const TypingCase& c : typingCases()) {
        SCOPED_TRACE(c.what);
        GreenBoxes boxes;
        TextBox* box = boxes.box(c.box);
        ASSERT_NE(box, nullptr);
        box->setPlainText(c.start);
        if (c.selectAll) box->selectAll();
        box->setFocus();
        for (const Stroke& s : c.strokes)
            QTest::sendKeyEvent(QTest::Click, box, s.key, s.text, s.modifiers);
        EXPECT_EQ(box->toPlainText().toStdString(), c.expected.toStdString());
        EXPECT_EQ(boxes.dialogs.texts(), c.boxes);
        for (const auto& shown : boxes.dialogs.shown) EXPECT_EQ(shown.title, kAppTitle);
    }
}

// One window serves the whole rule table, and the dialog record is cleared for each box. Typing x
// must go in and show nothing in a Free box, and must be refused with exactly one box under any
// other rule.
TEST(KeyFilters, EveryBoxOfTheTableIsUnderItsRule) {
    GreenBoxes boxes;
    for (const BoxRule& rule : greenBoxRules()) {
        SCOPED_TRACE(std::string(rule.box.name()));
        boxes.dialogs.shown.clear();
        TextBox* box = boxes.box(rule.box);
        QTest::keyClick(box, 'x');
        const bool free = rule.rule == KeyRule::Free;
        EXPECT_EQ(box->toPlainText(), free ? QStringLiteral("x") : QString());
        EXPECT_EQ(boxes.dialogs.shown.size(), free ? 0u : 1u);
    }
}

// One paste run; byCtrlV chooses a real Ctrl+V key press over calling paste() directly.
struct PasteCase {
    const char* what;
    ControlId box;
    QString start;
    QString pasted;
    QString expected;
    std::vector<std::string> boxes;
    bool byCtrlV = false;
};

TEST(KeyFilters, PastedTextFollowsTheRuleWithOneMessage) {
    // Pasted text gets one box however many characters are refused: "12a3\r\n4 x" refuses five and
    // shows one box. "12345" plus "abc678901" keeps 67890 to reach 10. In the free box each \r\n
    // or lone \r becomes a break counting two, so 5+2+5+2 leaves 6 of 20 for "Line3 ". A code
    // point with no byte is named once even when repeated, and one outside 16 bits counts as one
    // character.
    const std::vector<PasteCase> cases{
        {"refused characters are left out, one box", kPhone, "", "12a3\r\n4 x", "1234", {kWrong}},
        {"digits up to the limit", kPhone, "", "123456789012", "1234567890", {}},
        {"cut at the limit after what the box holds",
         kPhone,
         "12345",
         "abc678901",
         "1234567890",
         {kWrong}},
        {"a pasted backspace is not a digit", kPhone, "", QStringLiteral("1\b2"), "12", {kWrong}},
        {"delay", kDelay, "", "9.5", "9.", {}},
        {"free box keeps line breaks, counted as two",
         ctl::TxtNewFacilityName,
         "",
         "Line1\r\nLine2\rLine3 and more",
         "Line1\nLine2\nLine3 ",
         {}},
        {"characters with no byte are left out and named once",
         ctl::TxtNewFacilityName,
         "",
         QStringLiteral("\u0141\u00F3d\u017A \u0141"),
         QStringLiteral("\u00F3d "),
         {"These characters cannot be stored in the unit and were left out: U+0141 U+017A"}},
        {"Ctrl+V in a free box pastes through the same filter",
         ctl::TxtNewFacilityName,
         "",
         QStringLiteral("a\u03A9b"),
         "ab",
         {kOmega},
         true},
        {"Ctrl+V in a number box pastes through the rule",
         kPhone,
         "",
         "12a3",
         "123",
         {kWrong},
         true},
        {"a character outside 16 bits counts once and leaves nothing behind",
         ctl::TxtNewSerialNr,
         "",
         QStringLiteral("\U0001F600ab"),
         "ab",
         {"This character cannot be stored in the unit and was left out: U+1F600"}},
    };
    // The cursor goes to the end so the pasted text follows the starting text; the system
    // clipboard is set for each case.
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.what);
        GreenBoxes boxes;
        TextBox* box = boxes.box(c.box);
        box->setPlainText(c.start);
        box->moveCursor(QTextCursor::End);
        QApplication::clipboard()->setText(c.pasted);
        if (c.byCtrlV) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        } else {
            box->paste();
        }
        EXPECT_EQ(box->toPlainText().toStdString(), c.expected.toStdString());
        EXPECT_EQ(boxes.dialogs.texts(), c.boxes);
    }
}

// Text composed by an input method is typed text: each refused character is
// boxed and the rest goes in within the limit.
TEST(KeyFilters, InputMethodTextFollowsTheRule) {
    // Nine digits leave room for one: 'a' is refused with its box, 4 fills the box, and 5 is
    // dropped without one, giving 1234567894.
    GreenBoxes boxes;
    TextBox* box = boxes.box(kPhone);
    box->setPlainText(QStringLiteral("123456789"));
    box->moveCursor(QTextCursor::End);
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("a45"));
    QApplication::sendEvent(box, &composed);
    EXPECT_EQ(box->toPlainText(), QStringLiteral("1234567894"));
    EXPECT_EQ(boxes.dialogs.texts(), std::vector<std::string>{kWrong});
}

}  // namespace
}  // namespace quarvo::ui

namespace quarvo::ui {
namespace {

// A green box gets its editor when the user first comes to it, by a click or
// by Tab; the editor is then under the box's rule and takes the box's place
// in the tab order.
TEST(KeyFilters, TheFirstClickOrTabGivesTheBoxItsEditorUnderItsRule) {
    // The window is made active first so the click and Tab move the keyboard focus; the cell
    // lambda finds a green red-row box by its control name.
    GreenBoxes boxes;
    boxes.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&boxes.window));
    auto cell = [&boxes](RowField field) {
        const ControlId id = ControlId::row(Area::Green, Input::Red, field);
        return boxes.window.findChild<EntryCell*>(QString::fromLatin1(id.name()));
    };
    EntryCell* first = cell(RowField::PhNr1);
    EntryCell* second = cell(RowField::PhNr2);
    ASSERT_FALSE(first->hasEditor());

    // Before the click the cell has no editor. The click creates the editor and focuses it, and
    // typing "1a" keeps the 1 and boxes the a.
    QTest::mouseClick(first, Qt::LeftButton, {}, first->rect().center());
    ASSERT_TRUE(first->hasEditor());
    EXPECT_EQ(QApplication::focusWidget(), first->editor());
    QTest::keyClicks(QApplication::focusWidget(), "1a");
    EXPECT_EQ(first->text(), "1");
    EXPECT_EQ(boxes.dialogs.texts(), std::vector<std::string>{kWrong});

    // Tab must create the next cell's editor, and Backtab must come back to the first one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(second->hasEditor());
    EXPECT_EQ(QApplication::focusWidget(), second->editor());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), first->editor());
}

// Text dropped on a box nobody has come to yet reaches its editor through the
// box's rule, as pasted text does.
TEST(KeyFilters, TextDroppedOnAnUntouchedBoxFollowsTheRule) {
    // A drag entering an untouched cell must be accepted before the drop; the dropped "12a3" then
    // keeps 123, with one box for the a.
    GreenBoxes boxes;
    auto* cell = boxes.window.findChild<EntryCell*>(QString::fromLatin1(kPhone.name()));
    ASSERT_FALSE(cell->hasEditor());
    QMimeData dropped;
    dropped.setText(QStringLiteral("12a3"));
    const QPointF at = cell->rect().center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &dropped, Qt::LeftButton, {});
    QApplication::sendEvent(cell, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, {});
    QApplication::sendEvent(cell, &drop);
    EXPECT_EQ(cell->text(), QStringLiteral("123"));
    EXPECT_EQ(boxes.dialogs.texts(), std::vector<std::string>{kWrong});
}

}  // namespace
}  // namespace quarvo::ui
