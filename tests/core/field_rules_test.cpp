/*
 * Tests the rules the green area's fields must keep, both one value at a time through
 * brokenFieldRule and over a whole window through greenAreaRuleBreaks. The WindowValues fixture
 * starts a window as the program does at start-up. One test walks through everything the installer
 * can do to that window and expects no breaks after each step: button cycles, typed values at
 * their limits, Cancel Green Area, and padded values a unit sends back. The parameterised cases
 * give one bad value per rule, with its exact rule text. Further tests cover a light colour that
 * does not match its letter, and controls that have no rule.
 */
#include "core/editing/field_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/editing/button_cycles.h"
#include "core/editing/clear_areas.h"
#include "core/state/initial_content.h"
#include "core/state/start_up.h"
#include "fake_clock.h"
#include "fake_controls.h"
#include "fake_dialogs.h"
#include "fake_pump.h"
#include "silent_port.h"

namespace quarvo {
namespace {

// A freshly started window, and what the installer can do to it.
class WindowValues : public ::testing::Test {
  protected:
    WindowValues() {
        applyInitialContent(controls);
        runStartUpSequence(state, controls, clock);
    }

    // Each round clicks Redial1, Redial2, Silent, Light and Prio once on every input, so several
    // rounds pass the wrap point of each cycle.
    void clickEveryButton(int times) {
        for (int i = 0; i < times; ++i) {
            for (Input input : kInputs) {
                for (RowField field : {RowField::Redial1, RowField::Redial2, RowField::Silent})
                    cycleRedialOrSilent(controls, green(input, field));
                cycleLight(controls, green(input, RowField::Light));
                cyclePrio(controls, green(input, RowField::Prio));
            }
        }
    }

    // Joins each break as field name and description. An empty result means every rule held, and a
    // failure message lists the fields that broke.
    std::string brokenNames() const {
        std::string names;
        for (const FieldRuleBreak& b : greenAreaRuleBreaks(controls))
            names += greenFieldName(b.control) + " = " + describeRuleBreak(b) + "; ";
        return names;
    }

    ModVelmora state;
    test::FakeControls controls;
    test::FakeDialogs dialogs;
    test::SilentPort port;
    test::FakeClock clock;
    test::FakePump pump{clock};
    Context ctx{state, controls, dialogs, port, pump, clock};
};

// The steps build on one another. Each lambda changes the window the earlier steps left, and the
// rules are checked after each one.
TEST_F(WindowValues, EverythingTheWindowCanHoldKeepsTheRules) {
    struct Step {
        const char* what;
        std::function<void()> apply;
    };
    const std::vector<Step> steps{
        {"start-up", [] {}},
        {"every cycle once", [&] { clickEveryButton(1); }},
        {"every cycle three more times", [&] { clickEveryButton(3); }},
        {"longest typed values",
         [&] {
             for (Input input : kInputs) {
                 // Ten digits is the longest phone number allowed. "9." and ".." are two-character
                 // delays made of digits and dots.
                 controls.setText(green(input, RowField::PhNr1), "0123456789");
                 controls.setText(green(input, RowField::PhNr2), "");
                 controls.setText(green(input, RowField::Delay), "9.");
             }
             controls.setText(ctl::TxtMenuNewPhNr, "");
             controls.setText(ctl::TxtMenuActivitiesNewDelay, "..");
             controls.setText(ctl::TxtNewRoomNr, "0214");
             // Within 20 characters, and holding a byte above 0x7F and a line break, which the
             // rule allows.
             controls.setText(ctl::TxtNewFacilityName, "Haus \xFC\r\nam Sonnenh");
             // Exactly ten characters, including quotes and a comma, which the serial rule does
             // not forbid.
             controls.setText(ctl::TxtNewSerialNr, "QV-\"0815\",");
         }},
        {"Cancel Green Area",
         [&] {
             // Answers Yes so the green defaults are applied on top of the earlier edits.
             dialogs.answers = {Answer::Yes};
             cancelGreenArea(ctx);
         }},
        {"cycles after Cancel Green Area", [&] { clickEveryButton(2); }},
        {"values a unit sends back, padded",
         [&] {
             // Values padded with spaces to ten characters, as a unit returns them, must not count
             // as breaks. The light's background is set to go with its "R".
             controls.setText(green(Input::Red, RowField::PhNr1), "5550100   ");
             controls.setText(green(Input::Red, RowField::Light), "R         ");
             controls.setBackground(green(Input::Red, RowField::Light), colour::kLightRed);
             controls.setText(green(Input::Red, RowField::Prio), "3         ");
             controls.setText(ctl::TxtCancelNewPhNr, "Release\r\n ");
             controls.setText(ctl::TxtMenuActivitiesNewDelay, "5         ");
         }},
    };
    for (const Step& step : steps) {
        step.apply();
        EXPECT_EQ(brokenNames(), "") << "after " << step.what;
    }
}

// A control, a value that breaks its rule, and the exact rule text expected for it.
struct BadValue {
    ControlId control;
    std::string value;
    std::string rule;
};

void PrintTo(const BadValue& c, std::ostream* os) {
    *os << c.control.str() << " = " << ::testing::PrintToString(c.value);
}

class BadValues : public WindowValues, public ::testing::WithParamInterface<BadValue> {};

// After the standalone check, the bad value is set on a freshly started window. It must then be
// the only break reported, which also shows that the start-up window breaks nothing.
TEST_P(BadValues, AreNamedWithTheirRule) {
    const BadValue& bad = GetParam();
    const std::optional<std::string> rule = brokenFieldRule(bad.control, bad.value);
    ASSERT_TRUE(rule.has_value());
    EXPECT_EQ(*rule, bad.rule);

    controls.setText(bad.control, bad.value);
    const std::vector<FieldRuleBreak> breaks = greenAreaRuleBreaks(controls);
    ASSERT_EQ(breaks.size(), 1u);
    EXPECT_EQ(breaks[0].control, bad.control);
    EXPECT_EQ(breaks[0].value, bad.value);
}

const std::string kDigits = "digits only, at most 10 characters";

// The room number uses the same digits rule as phone numbers. An empty Prio breaks its rule, while
// Redial, Silent and Light accept empty. The serial literal is split so that "1" is not read as
// part of the hex escape before it.
INSTANTIATE_TEST_SUITE_P(
    OneRowPerRule, BadValues,
    ::testing::Values(
        BadValue{green(Input::Red, RowField::PhNr1), "06-ABC-7", kDigits},
        BadValue{green(Input::RF3, RowField::PhNr2), "01234567890", kDigits},
        BadValue{ctl::TxtNewRoomNr, " 214", kDigits},
        BadValue{green(Input::Bed, RowField::Delay), "123",
                 "digits and \".\" only, at most 2 characters"},
        BadValue{ctl::TxtMenuActivitiesNewDelay, "5m",
                 "digits and \".\" only, at most 2 characters"},
        BadValue{ctl::TxtCancelNewPhNr, "Release",
                 "digits, \",\", \"F\", \"R\" and \"f\" only, at most 10 characters"},
        BadValue{ctl::TxtNewFacilityName, "Seniorenheim Am Sonnenhang",
                 "at most 20 characters, no control characters but line breaks"},
        BadValue{ctl::TxtNewSerialNr,
                 "QV\x1A"
                 "1",
                 "at most 10 characters, no control characters but line breaks"},
        BadValue{green(Input::Wired, RowField::Redial2), "J", "\"Y\", \"N\" or empty"},
        BadValue{green(Input::RF1, RowField::Silent), "y", "\"Y\", \"N\" or empty"},
        BadValue{green(Input::RF2, RowField::Light), "Q", "\"W\", \"R\", \"B\" or empty"},
        BadValue{green(Input::Red, RowField::Prio), "7", "\"1\" to \"6\""},
        BadValue{green(Input::Red, RowField::Prio), "", "\"1\" to \"6\""}));

// The reported value is the background in decimal. The rule text names the letter and the colour
// that goes with it, also in decimal.
TEST_F(WindowValues, ALightColourThatIsNotItsLettersIsNamed) {
    const ControlId light = green(Input::Bed, RowField::Light);
    controls.setText(light, "W");
    controls.setBackground(light, colour::kLightRed);
    const std::vector<FieldRuleBreak> breaks = greenAreaRuleBreaks(controls);
    ASSERT_EQ(breaks.size(), 1u);
    EXPECT_EQ(breaks[0].control, light);
    EXPECT_EQ(breaks[0].value, std::to_string(colour::kLightRed));
    EXPECT_EQ(breaks[0].rule, "the colour that goes with the light \"W\", 16777215");
    EXPECT_EQ(greenFieldName(light), "BED button light");
}

// Controls outside the rule set get no rule at all, even with control characters, overlong text or
// a combo box.
TEST_F(WindowValues, ControlsWithoutARuleTakeAnything) {
    EXPECT_FALSE(brokenFieldRule(ctl::TxtPCSoftVersion, "anything \x01 at all, very long"));
    EXPECT_FALSE(brokenFieldRule(ctl::ComboNewYear, "99"));
}

}  // namespace
}  // namespace quarvo
