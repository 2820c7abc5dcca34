/*
 * Carries the green area to and from the palette file. Storing builds a record from the green
 * area's parameters, each light's shown colour and the PC software version box. It then asks,
 * refuses any double quote, and replaces the file whole. Reading asks, parses the whole file,
 * decodes UTF-8 into the unit's bytes and checks each field's rule before any control changes.
 * readFromPalette then puts the record into the controls and marks the rule breaks, while
 * readCheckedPalette hands the record to its caller. Each failure returns an outcome alongside the
 * box that told it.
 */
#include "files/palette/palette_operations.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/device/shown_failure.h"
#include "core/params/parameter_set_ops.h"
#include "files/common/file_byte_source.h"
#include "files/common/replace_file.h"
#include "files/common/text_encoding.h"
#include "files/common/utf8_path.h"
#include "files/palette/palette_check.h"
#include "files/palette/palette_fields.h"
#include "files/palette/palette_parameters.h"
#include "files/palette/palette_record.h"
#include "files/palette/palette_text.h"

namespace quarvo {

namespace {

// A value from the file is quoted in a box only this far.
constexpr std::size_t kShownValueLength = 20;

// Only called with a record whose colour fields have been checked.
void putIntoGreenArea(Controls& controls, const PaletteRecord& record) {
    for (std::size_t i = 0; i < kPaletteFieldCount; ++i) {
        const PaletteField& field = kPaletteFields[i];
        switch (field.value) {
            case PaletteValue::Text:
                controls.setText(field.control, record[i]);
                break;
            case PaletteValue::Colour:
                // A colour that does not parse would set background 0; the record's colours were
                // already checked when it was parsed.
                controls.setBackground(field.control, parseColourField(record[i]).value_or(0));
                break;
            case PaletteValue::ListIndex:
                break;  // the date lists keep their selection
        }
    }
}

std::string fieldName(std::size_t index) {
    // Boxes count fields from 1: index 0 gives "field 1 (...)".
    return "field " + std::to_string(index + 1) + " (" + paletteFieldLabel(index) + ")";
}

std::string shownValue(const std::string& value) {
    // Values of up to 20 bytes are quoted whole; a 25-byte value shows its first 20 bytes followed
    // by "...".
    if (value.size() <= kShownValueLength) return "\"" + value + "\"";
    return "\"" + value.substr(0, kShownValueLength) + "...\"";
}

std::string parseFailureReason(const PaletteParse& parse) {
    // Each parse error gets its own wording. None gives an empty reason, since callers come here
    // only after a failed parse.
    switch (parse.error) {
        case PaletteParseError::FieldTooLong:
            return fieldName(parse.badField) + " is longer than " +
                   std::to_string(kMaxPaletteFieldBytes) + " bytes, far more than a palette holds";
        case PaletteParseError::TooFewFields:
            return "it holds only " + std::to_string(parse.fieldsFound) + " of the " +
                   std::to_string(kPaletteFieldCount) + " fields";
        case PaletteParseError::BadColour:
            return fieldName(parse.badField) + " is " + shownValue(parse.record[parse.badField]) +
                   ", not a colour number";
        case PaletteParseError::None:
            break;
    }
    return "";
}

OperationOutcome fileProblem(Dialogs& dialogs, const std::string& box, const std::string& title) {
    return showFailure(dialogs, FailureCause::FileProblem, box, title);
}

OperationOutcome reportStoreFailure(Dialogs& dialogs, const std::filesystem::path& file,
                                    const std::string& reason) {
    return fileProblem(dialogs,
                       "The palette could not be stored in " + utf8FromPath(file) + ": " + reason +
                           ".\nThe previous palette is unchanged.",
                       kStorePaletteTitle);
}

// quarvo-cli, the one reader that refuses, has no green area to speak of.
OperationOutcome reportReadFailure(Dialogs& dialogs, const std::filesystem::path& file,
                                   const std::string& reason, RuleBreaks ruleBreaks) {
    // Refuse is the command-line reader's mode, so its box says nothing was loaded instead of
    // speaking of the green area.
    const char* unchanged = ruleBreaks == RuleBreaks::Refuse ? ".\nNothing was loaded."
                                                             : ".\nThe green area is unchanged.";
    return fileProblem(
        dialogs, "The palette " + utf8FromPath(file) + " could not be read: " + reason + unchanged,
        kReadPaletteTitle);
}

std::string fieldsCount(std::size_t count) {
    return count == 1 ? "1 field" : std::to_string(count) + " fields";
}

OperationOutcome refuseRuleBreaks(Dialogs& dialogs, const std::filesystem::path& file,
                                  const std::vector<PaletteRuleBreak>& breaks) {
    // With two breaks the box reads "... was not loaded: 2 fields of it hold values ...", followed
    // by one indented line per field.
    std::string box = "The palette " + utf8FromPath(file) +
                      " was not loaded: " + fieldsCount(breaks.size()) + " of it " +
                      (breaks.size() == 1 ? "holds a value" : "hold values") +
                      " the green area's own rules would not take:";
    for (const PaletteRuleBreak& broken : breaks) box += "\n  " + describePaletteRuleBreak(broken);
    dialogs.message(box, kReadPaletteTitle);
    // The outcome carries the same box text, with cause RefusedValues rather than FileProblem,
    // because the file itself was read whole.
    return OperationOutcome::failed(FailureCause::RefusedValues, box);
}

void markRuleBreaks(Controls& controls, Dialogs& dialogs, const std::filesystem::path& file,
                    const std::vector<PaletteRuleBreak>& breaks) {
    // Each broken field's control gets its own mark, whose text names the rule and says that STORE
    // refuses the value.
    for (const PaletteRuleBreak& broken : breaks)
        controls.markAlone(broken.broken.control, "Palette value " +
                                                      describeRuleBreak(broken.broken) +
                                                      ".\nSTORE into Device refuses this value.");
    // The wording switches between singular and plural on the count, as in fieldsCount.
    const bool one = breaks.size() == 1;
    dialogs.message(
        "The palette " + utf8FromPath(file) + " is loaded, but " + fieldsCount(breaks.size()) +
            " of it " + (one ? "holds a value" : "hold values") +
            " the green area's own rules would not take.\n" + (one ? "It is" : "They are") +
            " marked in red; the tooltip of each mark names the rule.\n"
            "STORE into Device refuses until " +
            (one ? "it is" : "they are") + " corrected.",
        kReadPaletteTitle);
}

}  // namespace

OperationOutcome storeInPalette(Controls& controls, Dialogs& dialogs,
                                const std::filesystem::path& file) {
    // The window shows more than the unit holds: a light may keep a colour
    // that is not its letter's (one loaded from a palette), and the PC
    // software version box is the program's.
    LightColours shown;
    // Backgrounds are read in kInputs order and indexed by each input's integer value, so the
    // record keeps the colour shown and not the one a light's letter implies.
    for (Input input : kInputs)
        shown[static_cast<std::size_t>(input)] = controls.background(green(input, RowField::Light));
    const PaletteRecord record =
        paletteRecordOf(greenAreaParameters(controls), controls.text(ctl::TxtPCSoftVersion), shown);
    return storePaletteRecord(record, dialogs, file);
}

OperationOutcome storePaletteRecord(const PaletteRecord& record, Dialogs& dialogs,
                                    const std::filesystem::path& file) {
    // A No returns Declined before anything is checked or written.
    if (dialogs.ask(kStorePaletteQuestion, kStorePaletteTitle, Answer::Yes) != Answer::Yes)
        return OperationOutcome::declined();

    // The quote check comes before any write, so a record holding a quote leaves the file
    // untouched. The box names only the first such field.
    if (const std::optional<std::size_t> quoted = firstFieldWithQuote(record)) {
        return fileProblem(dialogs,
                           "The " + paletteFieldLabel(*quoted) +
                               " holds a double quote (\"), which the palette cannot keep.\n"
                               "Nothing was stored; the previous palette is unchanged.",
                           kStorePaletteTitle);
    }

    // The stored box is shown only after the replacement succeeded. A failure box adds that the
    // previous palette is unchanged.
    if (const FileResult stored = replaceFileContents(file, formatPaletteRecord(record));
        !stored.ok()) {
        return reportStoreFailure(dialogs, file, stored.reason());
    }
    dialogs.message(kPaletteStoredText);
    return OperationOutcome::done();
}

CheckedPalette readCheckedPalette(Dialogs& dialogs, const std::filesystem::path& file,
                                  RuleBreaks ruleBreaks) {
    CheckedPalette checked;
    // The lambda lets each early return set only the outcome, while record and ruleBreaks keep
    // whatever was filled before it. For example, a Refuse with rule breaks still returns the
    // record and its breaks together with the failed outcome.
    checked.outcome = [&] {
        if (dialogs.ask(kReadPaletteQuestion, kReadPaletteTitle, Answer::Yes) != Answer::Yes)
            return OperationOutcome::declined();

        FileByteSource source(file);
        const PaletteParse parse = parsePaletteRecord(source);
        // The source's read failure is checked before the parse's own error, so a file that cannot
        // be read is never reported as malformed.
        if (!source.result().ok())
            return reportReadFailure(dialogs, file, source.result().reason(), ruleBreaks);
        if (!parse.ok())
            return reportReadFailure(dialogs, file, parseFailureReason(parse), ruleBreaks);
        checked.record = parse.record;
        // Decoding changes checked.record in place. The rule checks below therefore see the unit's
        // bytes, and a caller of a failed decode gets a partly decoded record.
        if (const std::optional<UnshowableCharacter> missing = decodeUtf8Palette(checked.record)) {
            OperationOutcome refused =
                reportReadFailure(dialogs, file,
                                  fieldName(missing->field) + " holds the character " +
                                      unicodeName(missing->character) +
                                      ", which the unit's character set does not have",
                                  ruleBreaks);
            refused.cause = FailureCause::RefusedValues;  // the file is whole; a value is refused
            return refused;
        }
        checked.ruleBreaks = paletteRuleBreaks(checked.record);
        // With Mark, rule breaks do not stop the load; they are returned so readFromPalette can
        // mark them.
        if (!checked.ruleBreaks.empty() && ruleBreaks == RuleBreaks::Refuse)
            return refuseRuleBreaks(dialogs, file, checked.ruleBreaks);
        return OperationOutcome::done();
    }();
    return checked;
}

OperationOutcome readFromPalette(Controls& controls, Dialogs& dialogs,
                                 const std::filesystem::path& file, RuleBreaks ruleBreaks) {
    const CheckedPalette checked = readCheckedPalette(dialogs, file, ruleBreaks);
    // A declined or failed outcome returns before any control changes, which keeps the green area
    // as it was.
    if (!checked.outcome.isDone()) return checked.outcome;
    putIntoGreenArea(controls, checked.record);
    // Earlier difference marks are cleared after the fields are filled and before the rule-break
    // marks are placed.
    controls.clearDifferenceMarks();
    if (!checked.ruleBreaks.empty()) markRuleBreaks(controls, dialogs, file, checked.ruleBreaks);
    return OperationOutcome::done();
}

}  // namespace quarvo
