// Every reader of a file that comes from outside (a room list, a series
// journal as the report reads it, a line trace, a palette in UTF-8 or
// Windows-1252, a backup's name) fed with mutations of a valid input: each
// must read the input or refuse it with a reason, and never crash or hang.
// A few thousand inputs a reader run in seconds with every test run;
// QUARVO_FUZZ_RUNS=N runs N a reader by hand (the seed follows
// QUARVO_FUZZ_SEED, so a failure can be run again).

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "files/history/history_name.h"
#include "files/palette/palette_file_parameters.h"
#include "files/series/room_list_file.h"
#include "files/series/series_journal.h"
#include "files/trace/trace_format.h"
#include "scratch_folder.h"

namespace quarvo {
namespace {

int fromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return otherwise;
    return std::atoi(value);
}

// Bytes that change how a CSV, a quoted text or a UTF-8 sequence is read.
const std::vector<std::string> kTelling = {"\"",
                                           ",",
                                           ";",
                                           "\t",
                                           "\r\n",
                                           "\n",
                                           "\r",
                                           "\\",
                                           "\xEF\xBB\xBF",
                                           "\xC3\xA4",
                                           "\xC3",
                                           "\xE2\x82\xAC",
                                           std::string(1, '\0'),
                                           "\xFF",
                                           "\x81",
                                           "_",
                                           "-",
                                           "0",
                                           "\\x",
                                           "\\xZZ"};

// One input changed a few times over: bytes flipped, put in, taken out,
// a stretch doubled or cut, a telling byte sequence put in.
class Mutator {
  public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    std::string mutate(std::string bytes) {
        const int changes = pick(1, 6);
        for (int i = 0; i < changes; ++i) bytes = changeOnce(std::move(bytes));
        return bytes;
    }

  private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    std::size_t at(const std::string& bytes) {
        return static_cast<std::size_t>(pick(0, static_cast<int>(bytes.size())));
    }
    std::string changeOnce(std::string bytes) {
        switch (pick(0, 5)) {
            case 0:
                if (!bytes.empty())
                    bytes[at(bytes) % bytes.size()] = static_cast<char>(pick(0, 255));
                break;
            case 1:
                bytes.insert(at(bytes), 1, static_cast<char>(pick(0, 255)));
                break;
            case 2:
                if (!bytes.empty()) bytes.erase(at(bytes) % bytes.size(), pick(1, 8));
                break;
            case 3: {
                const std::size_t from = at(bytes);
                const std::string stretch = bytes.substr(from, pick(1, 40));
                bytes.insert(at(bytes), stretch);
                break;
            }
            case 4:
                bytes.resize(at(bytes));
                break;
            default:
                bytes.insert(at(bytes), kTelling[pick(0, static_cast<int>(kTelling.size()) - 1)]);
                break;
        }
        return bytes;
    }
    std::mt19937 random_;
};

struct Reader {
    const char* name;
    std::vector<std::string> seeds;
    // Reads the bytes; true when they were read or refused with a reason.
    std::function<bool(const std::string& bytes)> readsOrSaysWhy;
};

std::string journalSeed() {
    JournalRow row{"2026-03-15 10:42:33",
                   "0101",
                   "QV-1",
                   "verified",
                   "b.pal",
                   {"facility.pal", "d3d47ad05dff3eef", "a8884e59f3c530d6"},
                   "4f9c",
                   "COM1",
                   "/dev/ttyUSB0",
                   "quarvo-cli 5.34",
                   "Anna",
                   "Nord GmbH",
                   "verified",
                   "Menu phone number: \"0301\" -> \"0455\""};
    EXPECT_TRUE(appendJournalRow("seed.csv", row).ok());
    row.room = "0102";
    row.result = "failed: TIMEOUT!   Check Serial Connection ! \"quoted\", comma";
    row.outcome = "cut short";
    EXPECT_TRUE(appendJournalRow("seed.csv", row).ok());
    return test::readBytes("seed.csv");
}

const char kPaletteSeed[] =
    "\"\",\"\",\"\",\"Y\",\"Y\",\"N\",\"\",\"12648384\",\"\",\"\",\"\",\"Y\",\"Y\",\"N\",\"\","
    "\"12648384\",\"\",\"\",\"\",\"Y\",\"Y\",\"N\",\"\",\"12648384\",\"\",\"\",\"\",\"Y\",\"Y\","
    "\"N\",\"\",\"12648384\",\"\",\"\",\"\",\"Y\",\"Y\",\"N\",\"\",\"12648384\",\"\",\"\",\"\","
    "\"Y\",\"Y\",\"N\",\"\",\"12648384\",\"\",\"\",\"0\",\"3\",\"15\",\"\",\"VER_ORIR-3 \r\n \r\n"
    "       \r\n\",\" \",\" \",\"6\",\"6\",\"6\",\"6\",\"6\",\"6\",\" \",\"Release\r\n\"\r\n";

const char kTraceSeed[] =
    "quarvo-trace 1\n"
    "program \"quarvo-cli 5.34\"\n"
    "operation \"READ\"\n"
    "port \"COM1\"\n"
    "device \"/dev/pts/2\"\n"
    "settings \"9600,N,8,1\"\n"
    "started \"2026-12-13T18:13:25\"\n"
    "limit \"1048576 bytes\"\n"
    "events\n"
    "     49801 open \"/dev/pts/2\"\n"
    "     49814 pc \"?\"\n"
    "     57564 unit \"!\"\n"
    "     89517 unit \"VER_ORIR-3\\r\\n\\x00\"\n"
    "   1689876 close \"\"\n"
    "   1689903 outcome \"done\"\n";

std::vector<Reader> readers() {
    const auto fileReader = [](auto read) {
        return [read](const std::string& bytes) {
            test::writeBytes("input", bytes);
            return read("input");
        };
    };
    return {
        {"room list",
         {"Room;Serial number\r\n0101;QV-1\r\n0102;\r\n",
          "\xEF\xBB\xBF"
          "0101\n0102\n0103,x\n",
          "Zimmer\tSerial\n0205\t\"QV,2\"\n"},
         fileReader([](const char* file) {
             const RoomList list = readRoomListFile(file);
             return !list.rooms.empty() || !list.error.empty();
         })},
        {"series journal", {journalSeed()}, fileReader([](const char* file) {
             const JournalRows rows = readJournalRows(file);
             return rows.read.ok() || !rows.read.reason().empty();
         })},
        {"palette",
         {kPaletteSeed, "\xEF\xBB\xBF" + std::string(kPaletteSeed)},
         fileReader([](const char* file) {
             const PaletteFileParameters palette = readPaletteFileParameters(file);
             return palette.read.ok() || !palette.read.reason().empty();
         })},
        {"line trace",
         {kTraceSeed},
         [](const std::string& bytes) {
             const TraceParse parse = parseTrace(bytes);
             return parse.ok() || parse.line > 0 || !parse.error.empty();
         }},
        {"backup name",
         {historyFileName({2026, 3, 15, 10, 42, 33}, "0101", "QV-1", BackupKind::Read),
          historyFileName({2026, 12, 1, 0, 0, 0}, "", "", BackupKind::Stored, 3)},
         [](const std::string& bytes) {
             parseHistoryFileName(bytes);  // a name is a backup's or not: nothing to say
             return true;
         }},
    };
}

using OutsideInputFuzz = test::ScratchFolder;

TEST_F(OutsideInputFuzz, EveryReaderReadsOrRefusesWhatComesFromOutside) {
    const int runs = fromEnvironment("QUARVO_FUZZ_RUNS", 1500);
    const unsigned seed = static_cast<unsigned>(fromEnvironment("QUARVO_FUZZ_SEED", 1));
    for (const Reader& reader : readers()) {
        Mutator mutator(seed);
        for (const std::string& input : reader.seeds) ASSERT_TRUE(reader.readsOrSaysWhy(input));
        for (int run = 0; run < runs; ++run) {
            const std::string& from =
                reader.seeds[static_cast<std::size_t>(run) % reader.seeds.size()];
            const std::string input = mutator.mutate(from);
            ASSERT_TRUE(reader.readsOrSaysWhy(input))
                << reader.name << ", run " << run << ": read nothing and said nothing of "
                << ::testing::PrintToString(input);
        }
    }
}

}  // namespace
}  // namespace quarvo
