// quarvo-cli's questions: --yes, consent given by the command line, no
// terminal, and the answer typed on a terminal (default, end of input,
// y, n and anything else). Every question it cannot put is refused.

#include "cli/terminal/terminal_dialogs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "test_terminal.h"

namespace quarvo::cli {
namespace {

const std::string kQuestion = "Store into the unit?";

const char* word(Answer a) {
    return a == Answer::Yes ? "Yes" : "No";
}

TEST(TerminalDialogsAsk, TypedAnswers) {
    struct Case {
        const char* typed;
        Answer defaultButton;
        Answer expected;
    };
    const Case cases[] = {
        {"\n", Answer::Yes, Answer::Yes},  // Enter takes the default
        {"\n", Answer::No, Answer::No},
        {"   \t\n", Answer::Yes, Answer::Yes},  // blanks only: the default
        {"\r\n", Answer::Yes, Answer::Yes},     // a terminal sending CR LF
        {"y\n", Answer::No, Answer::Yes},
        {"Y\n", Answer::No, Answer::Yes},
        {"yes\n", Answer::No, Answer::Yes},
        {"  y\n", Answer::No, Answer::Yes},
        {"y", Answer::No, Answer::Yes},  // input ends after the answer
        {"n\n", Answer::Yes, Answer::No},
        {"N\n", Answer::Yes, Answer::No},
        {"no\n", Answer::Yes, Answer::No},
        {"x\n", Answer::Yes, Answer::No},  // anything else is no agreement
        {"1\n", Answer::Yes, Answer::No},
        {"ja\n", Answer::Yes, Answer::No},
        {"", Answer::Yes, Answer::No},  // end of input: nobody agreed
        {"", Answer::No, Answer::No},
    };
    for (const Case& c : cases) {
        TestTerminal terminal(c.typed);
        TerminalDialogs dialogs(false, terminal.in(), terminal.out(), true);
        const Answer answer = dialogs.ask(kQuestion, "Store", c.defaultButton);
        EXPECT_EQ(word(answer), std::string(word(c.expected)))
            << "typed \"" << c.typed << "\", default " << word(c.defaultButton);
        const std::string prompt = c.defaultButton == Answer::Yes ? " [Y/n] " : " [y/N] ";
        EXPECT_EQ(terminal.shown(), kQuestion + prompt) << "typed \"" << c.typed << "\"";
    }
}

// Each question reads its own line, no more.
TEST(TerminalDialogsAsk, EachQuestionTakesOneLine) {
    TestTerminal terminal("n\ny\n\n");
    TerminalDialogs dialogs(false, terminal.in(), terminal.out(), true);
    std::vector<Answer> answers;
    for (int i = 0; i < 4; ++i) answers.push_back(dialogs.ask(kQuestion, "", Answer::Yes));
    EXPECT_EQ(answers, (std::vector<Answer>{Answer::No, Answer::Yes, Answer::Yes, Answer::No}));
}

TEST(TerminalDialogsAsk, WithoutATerminalOnlyYesOrConsentAgree) {
    {
        TestTerminal terminal("y\n");
        TerminalDialogs dialogs(false, terminal.in(), terminal.out(), false);
        EXPECT_EQ(dialogs.ask(kQuestion, "", Answer::Yes), Answer::No);
        EXPECT_EQ(terminal.shown(),
                  kQuestion + " -> No (no terminal to ask; give --yes to agree)\n");
    }
    {
        TestTerminal terminal("n\n");
        TerminalDialogs dialogs(true, terminal.in(), terminal.out(), true);
        EXPECT_EQ(dialogs.ask(kQuestion, "", Answer::No), Answer::Yes);
        EXPECT_EQ(terminal.shown(), kQuestion + " -> Yes (--yes)\n");
    }
    {
        TestTerminal terminal("n\n");
        TerminalDialogs dialogs(false, terminal.in(), terminal.out(), false);
        {
            TerminalDialogs::Consent consent(dialogs, kQuestion);
            EXPECT_EQ(dialogs.ask(kQuestion, "", Answer::No), Answer::Yes);
            EXPECT_EQ(terminal.shown(), "");  // the command line asked for it: nothing to say
            // Only the question it stands for: any other is asked as usual.
            EXPECT_EQ(dialogs.ask("STORE in DEVICE ?", "", Answer::Yes), Answer::No);
            {
                TerminalDialogs::Consent inner(dialogs, "other");
                EXPECT_EQ(dialogs.ask(kQuestion, "", Answer::Yes), Answer::No);
            }
            EXPECT_EQ(dialogs.ask(kQuestion, "", Answer::No), Answer::Yes);  // the outer one again
        }
        EXPECT_EQ(dialogs.ask(kQuestion, "", Answer::Yes), Answer::No);  // consent ended
        const std::string refused = " -> No (no terminal to ask; give --yes to agree)\n";
        EXPECT_EQ(terminal.shown(),
                  "STORE in DEVICE ?" + refused + kQuestion + refused + kQuestion + refused);
    }
}

TEST(TerminalDialogsMessage, PrintsTheTextUnchangedOnALineOfItsOwn) {
    TestTerminal terminal("");
    TerminalDialogs dialogs(false, terminal.in(), terminal.out(), true);
    dialogs.message("VERIFY SUCEEDED !", "Verify");
    dialogs.message("  two\r\nlines ");
    EXPECT_EQ(terminal.shown(), "VERIFY SUCEEDED !\n  two\r\nlines \n");
}

}  // namespace
}  // namespace quarvo::cli
