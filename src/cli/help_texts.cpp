// The --help texts of quarvo-cli and its commands.

#include <string>

#include "cli/command_line.h"

namespace quarvo::cli {

namespace {

// The general help, returned for `quarvo-cli --help` and for any command name that helpText does
// not know. Its exit-status paragraph sums up the statuses of all commands, including 4 for a file
// or unit that could not be read, which only diff and store --dry-run use; each command's own text
// lists just the statuses it can give. The compiler joins adjacent string literals into one
// string, so each line carries its own \n, and fputs adds none when main prints it.
const std::string kProgramHelp =
    "Usage: quarvo-cli COMMAND [OPTIONS]\n"
    "\n"
    "Reads, backs up, clones and programs room alarm-and-dialler units over a\n"
    "serial line, with the same operations and texts as the Quarvo window.\n"
    "\n"
    "Commands:\n"
    "  read  --com N [--to FILE [--force]]  read the unit; print its fields\n"
    "  store --com N --from FILE [--yes]    store a palette file into the unit,\n"
    "        [--log] [--keep-date]          read it back and verify\n"
    "        [--dry-run]                    (or only show what would change)\n"
    "  series --com N --from FILE           program one unit per room\n"
    "        --rooms LIST [--auto] ...\n"
    "  diff A B                             compare palettes, backups or com:N\n"
    "  history [--room R] [--serial S]      list the backups of units\n"
    "  ports                                list COM1..COM3, their devices and state\n"
    "  trace FILE                           summarize a line trace for support\n"
    "  report [JOURNAL] [--out FILE.pdf]    write a series' handover report\n"
    "\n"
    "Options for read, store, series and diff:\n"
    "  --trace FILE  keep what crossed the line in FILE (a new file; it holds\n"
    "             the unit's settings, phone numbers included); a command of\n"
    "             several operations keeps FILE, then FILE-2, FILE-3, ...\n"
    "  --quiet    no progress on standard error (boxes are still printed)\n"
    "  --help     help for the command\n"
    "\n"
    "quarvo-cli --version prints the program's version.\n"
    "\n"
    "Results go to standard output; progress and the window's message boxes\n"
    "go to standard error.\n"
    "\n"
    "Exit status: 0 done (store: only after VERIFY SUCEEDED !); 1 the unit or\n"
    "the file ended the operation otherwise (diff: different); 2 usage, or a\n"
    "palette, room list or series journal refused before any unit was touched\n"
    "(a palette value the window's own rules would not take); 3 the\n"
    "port could not be opened; 4 diff or store --dry-run could not read a file\n"
    "or unit. A store counts as verified when its read-back verified, whatever\n"
    "the line did after.\n";

const std::string kReadHelp =
    "Usage: quarvo-cli read --com N [--to FILE [--force]] [--trace FILE] [--quiet]\n"
    "\n"
    "Checks the unit's software version and reads its 59 fields, as READ from\n"
    "Device does. Prints every field as a table on standard output: slot,\n"
    "field name and the value exactly as the unit sent it, in double quotes so\n"
    "trailing blanks show (\\r, \\n, \\\\, \\\" and \\xHH stand for other bytes).\n"
    "\n"
    "  --com N     the port, 1 to 3 (see quarvo-cli ports)\n"
    "  --to FILE   also write what was read as a palette file; READ from\n"
    "              Palette loads it into the green area as the values the\n"
    "              yellow area showed (light colours from the letters, the\n"
    "              PC software version text as the window has it); an\n"
    "              existing FILE is refused before the unit is read\n"
    "  --force     replace an existing FILE of --to\n"
    "  --trace FILE  keep a line trace of the READ in FILE, a new file (an\n"
    "              existing one is never replaced; a trace that cannot be\n"
    "              kept is said and the read goes on)\n"
    "  --quiet     no progress on standard error\n"
    "\n"
    "Exit status: 0 read complete; 1 the unit answered otherwise (the message\n"
    "is printed); 2 usage, or FILE exists without --force; 3 the port could\n"
    "not be opened.\n";

// Help for store. It has two exit-status paragraphs. For a real store, 0 means the read-back
// verified. With --dry-run the unit is only compared, so 1 means something would change and 4
// means the palette or unit could not be read, as in diff. The refusal of values that the window's
// rules would not take matches packedPaletteSlots, which reads the palette with RuleBreaks::Refuse
// on headless controls before any records exist.
const std::string kStoreHelp =
    "Usage: quarvo-cli store --com N --from FILE [--yes] [--log] [--keep-date]\n"
    "                        [--trace FILE] [--quiet]\n"
    "\n"
    "Loads the palette file into the green area as READ from Palette does\n"
    "(same checks, same refusals; the installation date is today's, as in a\n"
    "freshly started window), then runs STORE into Device: version check,\n"
    "confirmation, transfer, read-back and Verify. A field whose value the\n"
    "window's own rules would not take (a letter in a phone number, a priority\n"
    "of 7, a text longer than its field) refuses the file before any unit is\n"
    "touched. A palette saved in UTF-8 is turned into the unit's character set\n"
    "(Windows-1252); a character it does not have refuses the file.\n"
    "Before anything is written the unit is read and what it held is kept as\n"
    "a backup; the confirmation then names the unit's room and serial number,\n"
    "the file's, and whether the serial number is kept. On a terminal Enter\n"
    "answers No.\n"
    "\n"
    "  --com N       the port, 1 to 3 (see quarvo-cli ports)\n"
    "  --from FILE   the palette file to store\n"
    "  --yes         agree to the confirmation; without it the question is\n"
    "                asked on the terminal (Enter: No), and refused when\n"
    "                there is none\n"
    "  --log         after VERIFY SUCEEDED !, append the unit to the\n"
    "                installation log (test999a.csv in the current folder)\n"
    "  --keep-date   select the installation date the file holds instead of\n"
    "                today's (to clone a unit, date included)\n"
    "  --dry-run     read the unit and print every field that the store would\n"
    "                change (as diff does); send nothing after the read\n"
    "  --trace FILE  keep a line trace of the STORE (with its read-back) in\n"
    "                FILE, a new file; a trace that cannot be kept is said\n"
    "  --quiet       no progress on standard error\n"
    "\n"
    "A complete read keeps what the unit held, and a verified store what it\n"
    "now holds, in the history folder (see quarvo-cli history).\n"
    "\n"
    "Exit status: 0 only after VERIFY SUCEEDED ! (the read-back verified;\n"
    "a line lost after that is said and changes nothing); 1 any other end, or\n"
    "--log could not write the log; 2 usage, or a palette value refused; 3 the\n"
    "port could not be opened.\n"
    "--dry-run: 0 nothing would change; 1 something would; 3 the port could\n"
    "not be opened; 4 the palette or the unit could not be read.\n";

// Help for history. main prints help texts with fputs, not as a printf format, so the % signs
// reach the terminal as written, and each doubled backslash in the source shows as one. Exit
// status 1 matches runHistory, which says on standard error that nothing matched and returns
// kExitFailed.
const std::string kHistoryHelp =
    "Usage: quarvo-cli history [--room R] [--serial S]\n"
    "\n"
    "Lists the backups kept of units, newest first: one line each with the\n"
    "date and time, room, serial number, read or stored, and the file.\n"
    "A complete read keeps what the unit held; a verified store keeps what it\n"
    "now holds. Each is a palette file: store --from FILE restores it.\n"
    "Folder: ~/.local/share/quarvo/history ($XDG_DATA_HOME/quarvo/history);\n"
    "on Windows %LOCALAPPDATA%\\Quarvo\\history.\n"
    "\n"
    "--room and --serial ignore letter case, and a room's leading zeros\n"
    "(0214 finds room 214).\n"
    "\n"
    "Exit status: 0; 1 no backup matches (said on standard error); 2 usage.\n";

// Help for diff. A and B are positional, and com:N names a unit on that port instead of a file. A
// difference gives 1 and an input that could not be read gives 4, so a script can tell "different"
// from "not compared". With --trace, the second unit's trace takes the name with -2 put before the
// extension, as a.trace and a-2.trace show.
const std::string kDiffHelp =
    "Usage: quarvo-cli diff A B [--trace FILE] [--quiet]\n"
    "\n"
    "Compares what two units hold, or would hold: A and B are each a palette\n"
    "or backup file, or com:N for the unit on COM N (read as read does).\n"
    "Files count as stored with the installation date they hold. Prints every\n"
    "field that differs, by the name Verify gives it, with both values quoted\n"
    "as read quotes them.\n"
    "\n"
    "  --trace FILE  keep a line trace of each unit read: the first in FILE,\n"
    "                the second beside it as FILE-2 (e.g. a.trace, a-2.trace)\n"
    "\n"
    "Exit status: 0 the same; 1 different; 2 usage; 3 a port could not be\n"
    "opened; 4 a file or unit could not be read.\n";

// Help for series, the longest text: room list formats, journal refusal and resume rules, and the
// checks that keep one unit to one room. The escaped quotes in the source print as plain double
// quotes around the comma and semicolon. Exit status 3 also covers, with --auto only, a port that
// is in use or not permitted. Status 0 needs every room verified.
const std::string kSeriesHelp =
    "Usage: quarvo-cli series --com N --from FILE --rooms LIST [--yes] [--log]\n"
    "                         [--auto] [--resume | --restart] [--trace FILE]\n"
    "                         [--no-backups] [--quiet]\n"
    "\n"
    "Programs one unit per room with the facility's palette: for each room it\n"
    "asks for the unit, reads it (a backup), stores the palette with the\n"
    "room's number and the unit's own serial number, reads it back and\n"
    "verifies it, then waits until the unit is disconnected.\n"
    "\n"
    "  --rooms LIST  0101-0160 (width and leading zeros kept), 12,14-16, or a\n"
    "                room list file (CSV as spreadsheets save it: \",\" \";\" or\n"
    "                tab, with or without a byte-order mark). A heading row\n"
    "                names the columns in any order: room (Room number,\n"
    "                Zimmer) and serial (Serial number); others are ignored.\n"
    "                Without a heading: one room per line, first column only.\n"
    "                A room is 1 to 10 of the digits 0-9, a serial number up\n"
    "                to 10 characters without control characters, as the\n"
    "                window's fields take them; anything else is refused,\n"
    "                naming the line, before any unit is touched.\n"
    "  --yes         agree to each store's confirmation\n"
    "  --log         log each verified unit in the installation log; a log\n"
    "                that cannot be written stops the series after that room\n"
    "  --auto        start each room when a unit answers, instead of Enter\n"
    "  --resume      skip the rooms whose last journal row says verified\n"
    "  --restart     keep the journal under a new name and start afresh\n"
    "  --no-backups  keep no backup of what each unit held (else a backup\n"
    "                folder that cannot be written stops the series at once)\n"
    "  --trace FILE  keep a line trace of each READ and STORE: the first in\n"
    "                FILE, the next as FILE-2, FILE-3, ... (e.g. s.trace,\n"
    "                s-2.trace), each a new file\n"
    "\n"
    "The journal (quarvo-series.csv in the current folder, beside the\n"
    "installation log; its full path is printed at the start and the end) gets\n"
    "one row per unit: time, room, serial number, result, the backup of what\n"
    "the unit held before, the palette and digests of its records and of the\n"
    "room list. A journal that already holds rooms is refused (exit 2) until\n"
    "--resume or --restart; one written for another palette or room list until\n"
    "--restart. A journal that cannot be written stops the series before any\n"
    "unit is touched.\n"
    "\n"
    "One unit, one room: a unit counts as disconnected once it has not\n"
    "answered for about 2 s, and a unit verified as another room of this run\n"
    "is refused, naming both rooms. A failed room asks retry, skip or stop;\n"
    "without a terminal the series stops. Ctrl+C while waiting for a unit\n"
    "ends the series with its summary; during a transfer it names the room\n"
    "left unverified.\n"
    "\n"
    "Exit status: 0 only when every room verified; 1 otherwise (or the log\n"
    "could not be written); 2 usage, or a room list or journal refused before\n"
    "any unit was touched; 3 the port could not be opened or, with --auto, is\n"
    "in use or not permitted.\n";

// Help for trace, which reads a file kept by --trace or by the window. Status 1 covers both a file
// that is not a line trace and one that cannot be read.
const std::string kTraceHelp =
    "Usage: quarvo-cli trace FILE\n"
    "\n"
    "Summarizes a line trace kept by --trace or by the window's \"Keep a line\n"
    "trace\": the adapter, how the received bytes were batched (gaps between\n"
    "chunks and their sizes), how each \"?\" was answered, where the records\n"
    "fell, and where the operation ended and why.\n"
    "\n"
    "Exit status: 0; 1 the file is not a line trace or cannot be read; 2 usage.\n";

// Help for report, the only command for which main creates a Gui application, set offscreen where
// no platform is given elsewhere than Windows, to draw the PDF. "Needs no display" rests on that.
// JOURNAL is optional and defaults to the quarvo-series.csv that series writes in the current
// folder.
const std::string kReportHelp =
    "Usage: quarvo-cli report [JOURNAL] [--out FILE.pdf]\n"
    "\n"
    "Writes the handover report of a room series as a PDF: a cover (facility,\n"
    "dates, palette and its digest, PC software version, port and adapter),\n"
    "the programmed values, one row per room (room, serial number, verified\n"
    "at, result, backup file) and a page of exceptions: every room not\n"
    "verified, and every backup missing or changed since it was kept. It is\n"
    "built only from the journal and the files its rows name.\n"
    "\n"
    "  JOURNAL       the series journal (default: quarvo-series.csv here)\n"
    "  --out FILE    the report's file (default: a new name beside the\n"
    "                journal, e.g. quarvo-series-report.pdf); an existing\n"
    "                file is never replaced\n"
    "\n"
    "Prints the report's path. Needs no display.\n"
    "\n"
    "Exit status: 0 written; 1 could not be written; 2 usage, or the journal\n"
    "could not be read or is no series journal.\n";

// Help for ports. The state words it names are those PortStateWord returns, and each port is tried
// by ProbePort, which opens and closes it without writing a byte.
const std::string kPortsHelp =
    "Usage: quarvo-cli ports\n"
    "\n"
    "Lists COM1 to COM3, the device each stands for on this system (the link\n"
    "~/.quarvo/comN when there is one) and its state: present, missing, in use\n"
    "or no permission. Each port is opened and closed at once to find out.\n"
    "\n"
    "--room and --serial ignore letter case, and a room's leading zeros\n"
    "(0214 finds room 214).\n"
    "\n"
    "Exit status: 0; 1 no backup matches (said on standard error); 2 usage.\n";

}  // namespace

// Picks the text by exact, case-sensitive comparison of the command name. Any other name,
// including an empty one, "help" or "version", gets the general help. For example,
// helpText("store") returns kStoreHelp, while helpText("Store") returns kProgramHelp. The result
// is a copy of the chosen constant.
std::string helpText(const std::string& command) {
    if (command == "read") return kReadHelp;
    if (command == "store") return kStoreHelp;
    if (command == "ports") return kPortsHelp;
    if (command == "history") return kHistoryHelp;
    if (command == "diff") return kDiffHelp;
    if (command == "series") return kSeriesHelp;
    if (command == "trace") return kTraceHelp;
    if (command == "report") return kReportHelp;
    // Falling back rather than failing means a help request always prints something, and main then
    // returns kExitDone.
    return kProgramHelp;
}

}  // namespace quarvo::cli
