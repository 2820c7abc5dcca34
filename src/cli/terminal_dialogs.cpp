/*
 * Message boxes and yes/no questions on plain streams: a message is its text and a newline on the
 * output, flushed at once. ask answers Yes while consent_ is set, whatever the question; else
 * --yes agrees and says so, input that is not a terminal refuses and says so, and only then is the
 * prompt written and a line read.
 */
#include "cli/terminal_dialogs.h"

#include <cctype>

namespace quarvo::cli {

TerminalDialogs::TerminalDialogs(bool assumeYes, std::FILE* input, std::FILE* output,
                                 bool inputIsTerminal)
    : assumeYes_(assumeYes), input_(input), output_(output), inputIsTerminal_(inputIsTerminal) {}

void TerminalDialogs::say(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), output_);
    std::fputc('\n', output_);
    std::fflush(output_);
}

void TerminalDialogs::message(const std::string& text, const std::string& /*title*/) {
    say(text);
}

Answer TerminalDialogs::ask(const std::string& text, const std::string& /*title*/,
                            Answer defaultButton) {
    if (consent_) return Answer::Yes;
    if (assumeYes_) {
        say(text + " -> Yes (--yes)");
        return Answer::Yes;
    }
    if (!inputIsTerminal_) {
        say(text + " -> No (no terminal to ask; give --yes to agree)");
        return Answer::No;
    }
    const bool yesByDefault = defaultButton == Answer::Yes;
    const std::string prompt = text + (yesByDefault ? " [Y/n] " : " [y/N] ");
    std::fwrite(prompt.data(), 1, prompt.size(), output_);
    std::fflush(output_);

    std::string reply;
    int c = std::fgetc(input_);
    // A last line lacking '\n' is still read whole, since the loop also stops on EOF.
    if (c == EOF) return Answer::No;  // the terminal closed: nobody agreed
    for (; c != EOF && c != '\n'; c = std::fgetc(input_)) reply.push_back(static_cast<char>(c));
    std::size_t first = 0;
    while (first < reply.size() && std::isspace(static_cast<unsigned char>(reply[first]))) ++first;
    // A reply of only blanks takes defaultButton; otherwise the first non-blank character decides,
    // 'y' or 'Y' being Yes and anything else No.
    if (first == reply.size()) return defaultButton;
    const char answer = static_cast<char>(std::tolower(static_cast<unsigned char>(reply[first])));
    return answer == 'y' ? Answer::Yes : Answer::No;
}

}  // namespace quarvo::cli
