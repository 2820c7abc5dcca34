// "Change only chosen fields" in the Facility window, without a unit: the
// fields grouped as the green area is, each value judged by its rule beside
// the field and in the plan, values taken from a palette's ticked fields,
// the journal kept for these changes only, and the keyboard's way through.

#include "ui/facility_window/change_fields_picker.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <fstream>
#include <set>

#include "core/params/input_labels.h"
#include "fake_dialogs.h"
#include "files/palette/palette_operations.h"
#include "files/palette/slot_field_names.h"
#include "files/series/series_journal.h"
#include "test_program.h"
#include "ui/assembly/facility_access.h"
#include "ui/facility_window/change_plan.h"
#include "ui/facility_window/facility_window.h"
#include "ui/facility_window/series_kind_choice.h"
#include "ui/main_window/window_controls.h"

namespace quarvo::ui {
namespace {

using test::YesDialogs;

// Fixture giving each test a fresh program with the Facility window opened through the main
// window's Facility command, its journal placed in a temporary folder and the change-fields series
// kind chosen; picker is read only after that choice is clicked.
class ChangeFieldsPickerTest : public ::testing::Test {
  protected:
    // QSettings' user scope is pointed into the temporary folder before anything opens, so
    // settings the window writes stay inside this test's folder.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        // The window exists only after this click, so it is fetched afterwards and checked
        // non-null, because every test dereferences it.
        program.widget<QAbstractButton>(ctl_ui::CmdFacility)->click();
        window = program.app->facility().window();
        ASSERT_NE(window, nullptr);
        // Tests later append journal rows to this same file through path("quarvo-series.csv"), and
        // the plan reads them from here.
        window->setJournal(path("quarvo-series.csv"));
        window->seriesKind()->changeFields()->click();
        picker = window->changeFields();
    }
    // Absolute path of a name inside the temporary folder, as the std::string the file helpers
    // take.
    std::string path(const std::string& name) const {
        return folder.filePath(QString::fromStdString(name)).toStdString();
    }
    // Read again on every call, so each check sees the plan after the latest change rather than a
    // stored copy.
    std::string plan() const { return window->plan()->toPlainText().toStdString(); }
    // The picker's items keep the field name in column 0, the chosen value in column 1 and the
    // refusal text shown beside the field in column 2.
    QString value(const std::string& name) const { return picker->item(name)->text(1); }
    QString refused(const std::string& name) const { return picker->item(name)->text(2); }

    // Members are destroyed in reverse order, so program is torn down before the temporary folder
    // is removed.
    QTemporaryDir folder;
    Program program;
    // Both stay null until SetUp has run.
    FacilityWindow* window = nullptr;
    ChangeFieldsPicker* picker = nullptr;
};

// Eight top-level items: the first six are headed by kInputLabels in order, and each holds eight
// fields from "phone number 1" to "priority". The last two headings are not checked by text, but
// their children still count toward the full set of names.
TEST_F(ChangeFieldsPickerTest, TheFieldsAreGroupedByInputAsTheGreenAreaIs) {
    QTreeWidget* list = picker->list();
    ASSERT_EQ(list->topLevelItemCount(), 8);
    for (int group = 0; group < 6; ++group) {
        const QTreeWidgetItem* heading = list->topLevelItem(group);
        EXPECT_EQ(heading->text(0).toStdString(), std::string(kInputLabels[group]));
        ASSERT_EQ(heading->childCount(), 8);
        EXPECT_EQ(heading->child(0)->text(0), "phone number 1");
        EXPECT_EQ(heading->child(7)->text(0), "priority");
        // Headings carry no check box, so only fields can be ticked.
        EXPECT_FALSE(heading->flags() & Qt::ItemIsUserCheckable);
    }
    // Every slot is there once by the name a change series takes, the
    // facility name whole rather than in its two halves.
    std::multiset<std::string> named;
    // Collects the accessible name of every field, the full name a change series uses, not the
    // short text shown under a heading. A multiset is used so that a field listed twice makes the
    // sets differ instead of being merged.
    for (int group = 0; group < list->topLevelItemCount(); ++group)
        for (int child = 0; child < list->topLevelItem(group)->childCount(); ++child)
            named.insert(list->topLevelItem(group)
                             ->child(child)
                             ->data(0, Qt::AccessibleTextRole)
                             .toString()
                             .toStdString());
    // Expected: each slot from 1 to kParameterSlots by its slotFieldName, except slots 52 and 53,
    // plus one "facility name" that stands in their place.
    std::multiset<std::string> expected{"facility name"};
    for (int slot = 1; slot <= kParameterSlots; ++slot)
        if (slot != 52 && slot != 53) expected.insert(slotFieldName(slot));
    EXPECT_EQ(named, expected);

    // A date is chosen from its drop-down's entries, a text typed.
    list->setCurrentItem(picker->item("installation month"));
    EXPECT_TRUE(picker->valueEntry()->isVisibleTo(window));
    EXPECT_FALSE(picker->valueText()->isVisibleTo(window));
    // A month field offers its twelve entries, starting at "JAN".
    ASSERT_EQ(picker->valueEntry()->count(), 12);
    EXPECT_EQ(picker->valueEntry()->itemText(0), "JAN");
    list->setCurrentItem(picker->item("Menu phone number"));
    EXPECT_FALSE(picker->valueEntry()->isVisibleTo(window));
    EXPECT_TRUE(picker->valueText()->isVisibleTo(window));
}

// Each case first chooses a refused value, then an accepted one, on the same field. Rooms are
// given first so that an empty room list is not the thing holding Start back.
TEST_F(ChangeFieldsPickerTest, ARefusedValueIsShownBesideItsFieldAndStartWaits) {
    window->rooms()->setText(QStringLiteral("0101-0103"));
    // rule is searched for as a substring, both beside the field and in the plan; taken is a value
    // the same field accepts.
    struct Case {
        std::string field;
        QString refused;
        std::string rule;  // part of what is said beside the field
        QString taken;
    };
    const Case cases[] = {
        {"RED button phone number 1", "04a5", "rule: digits only, at most 10 characters", "0455"},
        {"RF1 pendant priority", "7", "rule: \"1\" to \"6\"", "1"},
        {"BED button delay", "1,5", "rule: digits and \".\" only", "9."},
        {"RED button light", "X", "rule: \"W\", \"R\", \"B\" or empty", "R"},
        {"facility name", "Haus am Lindenbaum 12", "rule: at most 20 characters", "Haus Linde"},
        {"serial number", QString::fromUtf8("QV\u03A9"),
         "which the unit's character set does not have", QString::fromUtf8("QV\u00C4")},
        {"installation year", "1999", "none of the drop-down's entries", "2009"},
    };
    // Cases run in turn on one picker, so each accepted value stays in place. Start can only be
    // enabled after the last case, once every ticked field holds an accepted value.
    for (const Case& c : cases) {
        // Puts the field and the refused value into any failure message from this case.
        SCOPED_TRACE(c.field + " = " + c.refused.toStdString());
        // choose reports success for a refused value too: a refusal is a judgement shown to the
        // user, not a failed choice.
        ASSERT_TRUE(picker->choose(c.field, c.refused));
        EXPECT_EQ(picker->item(c.field)->checkState(0), Qt::Checked);  // a value given ticks it
        EXPECT_EQ(picker->refusal()->text(), refused(c.field));
        // Plain text, so characters taken from the value, such as quotes, are shown literally
        // rather than read as markup.
        EXPECT_EQ(picker->refusal()->textFormat(), Qt::PlainText);
        EXPECT_NE(refused(c.field).toStdString().find(c.rule), std::string::npos)
            << refused(c.field).toStdString();
        EXPECT_FALSE(window->startButton()->isEnabled());
        // The plan names the field, the value and the rule.
        EXPECT_NE(
            plan().find("The " + c.field + " cannot take \"" + c.refused.toStdString() + "\": "),
            std::string::npos)
            << plan();
        EXPECT_NE(plan().find(c.rule), std::string::npos) << plan();

        // An accepted value clears all three places at once: the column beside the field, the
        // refusal label and the plan's line.
        ASSERT_TRUE(picker->choose(c.field, c.taken));
        EXPECT_TRUE(refused(c.field).isEmpty()) << refused(c.field).toStdString();
        EXPECT_TRUE(picker->refusal()->text().isEmpty());
        // Only the field name and "cannot take" are searched for, so a leftover line is caught
        // whatever value it quotes.
        EXPECT_EQ(plan().find(c.field + " cannot take"), std::string::npos) << plan();
    }
    // Every value now taken: the series can start.
    EXPECT_TRUE(window->startButton()->isEnabled()) << plan();

    // A field unticked is no change, whatever it holds.
    ASSERT_TRUE(picker->choose("RF1 pendant priority", "9"));
    EXPECT_FALSE(window->startButton()->isEnabled());
    // Unticking clears the refusal and drops the field from the plan, even though the item still
    // holds "9".
    picker->item("RF1 pendant priority")->setCheckState(0, Qt::Unchecked);
    EXPECT_TRUE(refused("RF1 pendant priority").isEmpty());
    EXPECT_TRUE(window->startButton()->isEnabled()) << plan();
    EXPECT_EQ(plan().find("priority"), std::string::npos) << plan();
}

// Only five fields are ticked: the four ticked here plus the one ticked by choose. The fill must
// copy exactly those five and leave every other field alone.
TEST_F(ChangeFieldsPickerTest, ValuesAreTakenFromAPalettesTickedFieldsOnly) {
    Controls& area = program.app->controls();
    area.setText(ctl::TxtMenuNewPhNr, "0301");
    area.setText(ctl::TxtActivitiesNewPhNr, "0302");
    area.setText(ctl::TxtNewFacilityName, "Haus Linde");
    area.setText(green(Input::RF1, RowField::Prio), "3");
    area.setIndex(ctl::ComboNewYear, 5);  // 2007
    // YesDialogs answers the store's questions with yes; isDone confirms the palette file was
    // written.
    YesDialogs yes;
    ASSERT_TRUE(storeInPalette(area, yes, path("source.pal")).isDone());

    for (const char* ticked :
         {"Menu phone number", "facility name", "RF1 pendant priority", "installation year"})
        picker->item(ticked)->setCheckState(0, Qt::Checked);
    // This field stays empty in the green area, so the palette holds it empty. The fill must write
    // that empty value over "0699", not skip it.
    ASSERT_TRUE(picker->choose("RED button phone number 2", "0699"));

    // An empty result means the fill succeeded; otherwise the result holds the reason, which the
    // fill note also shows, as the later file shows.
    EXPECT_EQ(picker->fillFromPalette(path("source.pal")), "");
    EXPECT_EQ(value("Menu phone number"), "0301");
    EXPECT_EQ(value("facility name"), "Haus Linde");
    EXPECT_EQ(value("RF1 pendant priority"), "3");
    EXPECT_EQ(value("installation year"), "2007");
    EXPECT_EQ(value("RED button phone number 2"), "");  // ticked: the palette's own empty one
    EXPECT_EQ(value("Activities phone number"), "");    // not ticked: left alone
    EXPECT_EQ(picker->item("Activities phone number")->checkState(0), Qt::Unchecked);
    EXPECT_NE(picker->fillNote()->text().toStdString().find("Values of 5 ticked field(s)"),
              std::string::npos);

    // A file that is no palette gives nothing, and says why.
    std::ofstream(path("notes.txt")) << "no palette here\n";
    const std::string why = picker->fillFromPalette(path("notes.txt"));
    EXPECT_NE(why.find("is no palette"), std::string::npos) << why;
    EXPECT_EQ(picker->fillNote()->text().toStdString(), why);
    // A failed fill leaves the values taken from the earlier fill in place.
    EXPECT_EQ(value("Menu phone number"), "0301");
}

// Covers a change-only plan in order: the prompt before any tick, the change lines after one, then
// resume matching against a journal row written under this plan's identity.
TEST_F(ChangeFieldsPickerTest, ThePlanNamesTheChangesAndAResumeGoesOnOnlyWithTheSame) {
    window->rooms()->setText(QStringLiteral("0101-0102"));
    EXPECT_NE(plan().find("Tick the fields to change"), std::string::npos) << plan();
    ASSERT_TRUE(picker->choose("Menu phone number", "0455"));
    ASSERT_TRUE(window->startButton()->isEnabled()) << plan();
    for (const char* said :
         {"Menu phone number to \"0455\"", "every other field is stored back as the unit holds it",
          "Resume goes on only with the same changes"})
        EXPECT_NE(plan().find(said), std::string::npos) << said << ":\n" << plan();
    // A change-only series uses no palette, so the plan has no palette line.
    EXPECT_EQ(plan().find("Palette:"), std::string::npos) << plan();

    // Builds the same plan the window shows, so the identity written in the journal row's sixth
    // column matches it. With room 0101 "verified" under that identity, a resume skips 0101.
    const FacilityPlan planned =
        makeChangePlan(picker->chosen(), "0101-0102", path("quarvo-series.csv"));
    ASSERT_TRUE(appendJournalRow(path("quarvo-series.csv"),
                                 {"2026-03-15 10:00:00", "0101", "QV-1", "verified", "",
                                  planned.identity, "", "COM1", "", "", "", "", "", ""})
                    .ok());
    // Called after the row is appended, so the plan takes that row into account.
    window->showFacility();
    EXPECT_NE(plan().find("Resume would skip 1 room(s) the journal has as verified: 0101."),
              std::string::npos)
        << plan();
    // A different value gives the changes a different identity. The plan then quotes the changes
    // the journal was written for, here 0455.
    ASSERT_TRUE(picker->choose("Menu phone number", "0456"));  // other changes
    EXPECT_NE(plan().find("The journal was written for other changes (Menu phone number=0455)"),
              std::string::npos)
        << plan();

    // Back to the palette: its line, not the changes.
    window->seriesKind()->storePalette()->click();
    EXPECT_FALSE(picker->isVisibleTo(window));
    EXPECT_EQ(plan().find("Menu phone number"), std::string::npos) << plan();
}

// The window is really shown and activated here because mnemonics and focus act only in an active
// window.
TEST_F(ChangeFieldsPickerTest, TheKeyboardAndAScreenReaderReachEveryPart) {
    // Starts on the palette kind, so the Alt+E below is what switches to change-only.
    window->seriesKind()->storePalette()->click();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    ASSERT_EQ(QApplication::focusWidget()->window(), window)
        << QApplication::focusWidget()->objectName().toStdString();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    // A mnemonic clicks as a mouse would, a moment later.
    for (int i = 0; i < 100 && !window->seriesKind()->changesOnly(); ++i) QTest::qWait(10);
    EXPECT_TRUE(window->seriesKind()->changesOnly());
    EXPECT_TRUE(picker->isVisibleTo(window));
    EXPECT_FALSE(window->palette()->isVisibleTo(window));

    // Tab goes from the choice through the list, the value and the palette button.
    std::vector<QWidget*> reached;
    QWidget* at = window->seriesKind()->changeFields();
    for (int i = 0; i < 40 && at != window->startButton(); ++i) {
        at = at->nextInFocusChain();
        if (at->isVisibleTo(window) && at->isEnabled() && (at->focusPolicy() & Qt::TabFocus))
            reached.push_back(at);
    }
    // A widget that was never reached gets reached.size(), which sorts last; the final check makes
    // sure the palette button really was reached.
    const auto position = [&](QWidget* w) {
        return std::find(reached.begin(), reached.end(), w) - reached.begin();
    };
    // Rooms come before the field list in Tab order.
    EXPECT_LT(position(window->rooms()), position(picker->list()));
    EXPECT_LT(position(picker->list()), position(picker->valueText()));
    EXPECT_LT(position(picker->valueText()), position(picker->fillButton()));
    EXPECT_LT(position(picker->fillButton()), static_cast<long>(reached.size()));

    // Space ticks the field in hand; the value field says whose value it is.
    picker->list()->setCurrentItem(picker->item("Menu phone number"));
    // Space on the list ticks the current field.
    QTest::keyClick(picker->list()->viewport(), Qt::Key_Space);
    EXPECT_EQ(picker->item("Menu phone number")->checkState(0), Qt::Checked);
    EXPECT_EQ(picker->list()->accessibleName(), "Fields to change");
    // The value editor's accessible name follows the field that is current.
    EXPECT_EQ(picker->valueText()->accessibleName(), "New value of Menu phone number");
    picker->list()->setCurrentItem(picker->item("installation day"));
    EXPECT_EQ(picker->valueEntry()->accessibleName(), "New value of installation day");
    // The value's label leads to whichever field takes it.
    const auto labels = picker->findChildren<QLabel*>();
    // The label's text includes the & of its mnemonic. While a date field is current, its buddy
    // must be the drop-down, not the text box.
    const auto label = std::find_if(labels.begin(), labels.end(),
                                    [](QLabel* l) { return l->text().startsWith("New &value"); });
    ASSERT_NE(label, labels.end());
    EXPECT_EQ((*label)->buddy(), picker->valueEntry());
}

}  // namespace
}  // namespace quarvo::ui
