/*
 * Tests the three caption cycles a clicked green-area button goes through, with FakeControls
 * standing in for the window. Redial and Silent flip between "Y" and "N", Prio steps from 1 to 6
 * and wraps, and Light steps through four captions while also setting its background. Captions
 * outside a cycle stay as they are, including lower case and a trailing space, so the match is
 * exact. The Redial/Silent table runs on two buttons from different inputs, so the cycle follows
 * the field and not the input.
 */
#include "core/editing/button_cycles.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/controls/control_id.h"
#include "core/text/colour.h"
#include "fake_controls.h"

namespace quarvo {
namespace {

using test::FakeControls;

// A caption before one click, and the caption expected after it.
struct CaptionCase {
    std::string before, after;
};

// Prints both captions quoted in failure output, so an empty caption or a trailing space can be
// seen.
void PrintTo(const CaptionCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.before) << "->" << ::testing::PrintToString(c.after);
}

class RedialOrSilent : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(RedialOrSilent, StepsToTheNextCaption) {
    // Every case is checked on a Redial1 button and on a Silent button. A fresh window per button
    // keeps one run from feeding the other.
    for (const ControlId& button :
         {green(Input::Red, RowField::Redial1), green(Input::RF3, RowField::Silent)}) {
        FakeControls window;
        window.setText(button, GetParam().before);
        cycleRedialOrSilent(window, button);
        EXPECT_EQ(window.text(button), GetParam().after) << button.name();
    }
}

// An empty caption enters the cycle at "Y". "X", "y" and "Y " are not in the cycle and come back
// unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, RedialOrSilent,
                         ::testing::Values(CaptionCase{"", "Y"}, CaptionCase{"Y", "N"},
                                           CaptionCase{"N", "Y"}, CaptionCase{"X", "X"},
                                           CaptionCase{"y", "y"}, CaptionCase{"Y ", "Y "}));

class Prio : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(Prio, StepsRoundOneToSix) {
    const ControlId button = green(Input::Wired, RowField::Prio);
    FakeControls window;
    window.setText(button, GetParam().before);
    cyclePrio(window, button);
    EXPECT_EQ(window.text(button), GetParam().after);
}

// Only "6" wraps to "1". Zero, seven, empty, two-digit and space-padded captions are left alone.
INSTANTIATE_TEST_SUITE_P(Cases, Prio,
                         ::testing::Values(CaptionCase{"1", "2"}, CaptionCase{"3", "4"},
                                           CaptionCase{"5", "6"}, CaptionCase{"6", "1"},
                                           CaptionCase{"7", "7"}, CaptionCase{"0", "0"},
                                           CaptionCase{"", ""}, CaptionCase{"12", "12"},
                                           CaptionCase{"6 ", "6 "}));

TEST(Light, FourClicksGoRoundWithTheirColours) {
    const ControlId button = green(Input::RF1, RowField::Light);
    FakeControls window;
    window.setText(button, "");
    // The light starts empty on the green-area colour. Each click sets both caption and
    // background, and the fourth click brings back an empty caption.
    window.setBackground(button, colour::kGreenArea);
    const std::pair<std::string, ColourWord> steps[] = {
        {"W", 0x00FFFFFF}, {"R", 8421631}, {"B", 16744576}, {"", 12648384}};
    for (const auto& [caption, background] : steps) {
        cycleLight(window, button);
        EXPECT_EQ(window.text(button), caption);
        EXPECT_EQ(window.background(button), background) << caption;
    }
}

TEST(Light, CaptionOutsideTheCycleKeepsCaptionAndColour) {
    const ControlId button = green(Input::Red, RowField::Light);
    for (const std::string caption : {"X", "w", "W "}) {
        FakeControls window;
        window.setText(button, caption);
        // An unusual background shows that an unknown caption leaves the colour untouched as well
        // as the text.
        window.setBackground(button, 0x00123456);
        cycleLight(window, button);
        EXPECT_EQ(window.text(button), caption);
        EXPECT_EQ(window.background(button), 0x00123456u) << caption;
    }
}

}  // namespace
}  // namespace quarvo
