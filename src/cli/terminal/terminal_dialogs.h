#pragma once
// Message boxes for quarvo-cli. A box is its text on standard error, exactly
// as the window would show it. A question is answered by --yes, else asked
// on the terminal; with neither, it is refused (answered No), so a script
// never stores into a unit nobody agreed to.

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "core/platform/dialogs.h"

namespace quarvo::cli {

class TerminalDialogs : public Dialogs {
  public:
    // `assumeYes`: --yes was given. `input`/`output`: the terminal's two
    // directions (stdin and stderr in the program, files in tests).
    TerminalDialogs(bool assumeYes, std::FILE* input, std::FILE* output, bool inputIsTerminal);

    void message(const std::string& text, const std::string& title = kAppTitle) override;
    Answer ask(const std::string& text, const std::string& title,
               Answer defaultButton = Answer::Yes) override;

    // Runs before anything is written (a status line standing in place ends).
    void beforeOutput(std::function<void()> hook) { beforeOutput_ = std::move(hook); }
    // A line of quarvo-cli's own beside the boxes (a backup, a series' room).
    void note(const std::string& line) { say(line); }
    // The question `question` overwrites a unit: on the terminal Enter means
    // No, and `preface` (which unit, which file) is said just before it.
    void overwritingQuestion(std::string question, std::string preface) {
        overwriting_ = std::move(question);
        overwritingPreface_ = std::move(preface);
    }
    // Asks for one line on the terminal; nothing when there is none or it closed.
    std::optional<std::string> askLine(const std::string& prompt);

    // While alive, the one question `question` is answered Yes: the command
    // line itself asked for that step (loading the file named by --from,
    // writing --to, the installation log for --log). Any other question is
    // asked as usual.
    class Consent {
      public:
        Consent(TerminalDialogs& dialogs, std::string question)
            : dialogs_(dialogs), before_(std::move(dialogs.consentedQuestion_)) {
            dialogs_.consentedQuestion_ = std::move(question);
        }
        ~Consent() { dialogs_.consentedQuestion_ = std::move(before_); }
        Consent(const Consent&) = delete;
        Consent& operator=(const Consent&) = delete;

      private:
        TerminalDialogs& dialogs_;
        std::optional<std::string> before_;
    };

  private:
    void say(const std::string& line);

    bool assumeYes_;
    std::FILE* input_;
    std::FILE* output_;
    bool inputIsTerminal_;
    std::optional<std::string> consentedQuestion_;
    std::optional<std::string> overwriting_;
    std::string overwritingPreface_;
    std::function<void()> beforeOutput_;
};

}  // namespace quarvo::cli
