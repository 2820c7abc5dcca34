/*
 * Writes message boxes and questions to the output stream and reads answers from the input stream.
 * ask settles a question in a fixed order: the question held by Consent is Yes with nothing
 * written; the overwriting question says its preface and turns its default to No; --yes agrees
 * aloud; input that is not a terminal refuses aloud; only then does askLine prompt and read a
 * line. say and askLine both run the beforeOutput hook first, so a status line standing in place
 * is ended before anything else reaches the stream.
 */
#include "cli/terminal/terminal_dialogs.h"

#include <cctype>

namespace quarvo::cli {

TerminalDialogs::TerminalDialogs(bool assumeYes, std::FILE* input, std::FILE* output,
                                 bool inputIsTerminal)
    : assumeYes_(assumeYes), input_(input), output_(output), inputIsTerminal_(inputIsTerminal) {}

void TerminalDialogs::say(const std::string& line) {
    if (beforeOutput_) beforeOutput_();
    std::fwrite(line.data(), 1, line.size(), output_);
    std::fputc('\n', output_);
    std::fflush(output_);
}

void TerminalDialogs::message(const std::string& text, const std::string& /*title*/) {
    say(text);
}

Answer TerminalDialogs::ask(const std::string& text, const std::string& /*title*/,
                            Answer defaultButton) {
    // Matched by exact text, so only the one question a Consent named is answered here, and it is
    // not echoed.
    if (consentedQuestion_ && *consentedQuestion_ == text) return Answer::Yes;
    const bool overwrites = overwriting_ && *overwriting_ == text;
    if (overwrites) {
        if (!overwritingPreface_.empty()) say(overwritingPreface_);
        // The default is lowered before the --yes and no-terminal checks, but those return fixed
        // answers, so it only decides an empty reply.
        defaultButton = Answer::No;
    }
    if (assumeYes_) {
        say(text + " -> Yes (--yes)");
        return Answer::Yes;
    }
    if (!inputIsTerminal_) {
        say(text + " -> No (no terminal to ask; give --yes to agree)");
        return Answer::No;
    }
    const bool yesByDefault = defaultButton == Answer::Yes;
    const std::optional<std::string> line = askLine(text + (yesByDefault ? " [Y/n] " : " [y/N] "));
    if (!line) return Answer::No;  // the terminal closed: nobody agreed
    const std::string& reply = *line;
    std::size_t first = 0;
    while (first < reply.size() && std::isspace(static_cast<unsigned char>(reply[first]))) ++first;
    // A reply of only blanks, or Enter alone, takes the default; otherwise only the first
    // non-blank character counts, so "yes" and "Y" are Yes and "ok" is No.
    if (first == reply.size()) return defaultButton;
    const char answer = static_cast<char>(std::tolower(static_cast<unsigned char>(reply[first])));
    return answer == 'y' ? Answer::Yes : Answer::No;
}

std::optional<std::string> TerminalDialogs::askLine(const std::string& prompt) {
    if (!inputIsTerminal_) return std::nullopt;
    if (beforeOutput_) beforeOutput_();
    std::fwrite(prompt.data(), 1, prompt.size(), output_);
    std::fflush(output_);
    std::string reply;
    int c = std::fgetc(input_);
    // End of input before any character means the terminal closed; a last line without '\n' is
    // still returned.
    if (c == EOF) return std::nullopt;
    for (; c != EOF && c != '\n'; c = std::fgetc(input_)) reply.push_back(static_cast<char>(c));
    return reply;
}

}  // namespace quarvo::cli
