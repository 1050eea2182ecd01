/*
 * Tests that saved records survive restarts, damaged bytes, failed writes and a killed process,
 * both as plain JSON and as an encrypted envelope. Save hands its text to a writer thread, so the
 * tests wait for the queue before they look at the file, and a failed write shows in the result of
 * a later save. SaveData keeps a record in memory beside its file, while SaveFile works on paths
 * and text directly. Many tests also count log lines, and TakeLog removes what it returns, so each
 * check sees just the lines since the one before.
 */
#include <array>
#include <csignal>
#include <filesystem>

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/math/random.h"
#include "engine/storage/background_writes.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"
#include "toolkit/collections/serializable_dictionary.h"
#include "toolkit/save/json_key.h"
#include "toolkit/save/save_data.h"

namespace Quillmoor {
using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

struct Ledger {
    static void Describe(Fields<Ledger>& fields) {
        fields.Add("_shop", &Ledger::shop);
        fields.Add("_purse", &Ledger::purse);
    }

    std::string shop = "new";
    SerializableDictionary<int, int> purse;
};

// The exact text a Ledger with these values is written as. Tests compare it byte for byte, so the
// field names and their order must match Describe.
constexpr std::string_view LedgerJson =
    R"({"_shop":"Bäckerei","_purse":{"_list":[{"_key":0,"_value":120},{"_key":10,"_value":3}]}})";

// The openssl command takes its key and initialization vector as hex digits. The bytes are read as
// unsigned, or those from 0x80 up would be formatted as negative numbers.
std::string Hex(std::string_view bytes) {
    std::string digits;
    for (const unsigned char byte : bytes) digits += fmt::format("{:02x}", byte);
    return digits;
}

class SaveTest : public EngineTest {
protected:
    std::string path() const { return dataFolder / "Stage"; }
    /// Once the writer's thread has written what is queued.
    std::string bytes() const {
        // Without the wait, the read could find the file as it was before the last save.
        Files::WaitForAll();
        return Files::Read(path()).value();
    }

    /// Whether the bytes gave a record; if not, they must have cost one error line and been kept.
    bool Loads(const std::string& damaged) {
        dataFolder.Write("Stage", damaged);
        // Encryption is asked for even when the bytes are plain. Plain records load all the same,
        // so the reader must tell the two forms apart by the bytes and not by this flag.
        SaveData<Ledger> keeper("Stage", true);
        const std::string json = keeper.ToJson();
        const std::vector<std::string> errors = TakeLog(Log::Level::Error);
        if (errors.empty()) return true;
        EXPECT_THAT(errors, ElementsAre(testing::Not(testing::HasSubstr("\n"))));
        // After damage the keeper holds a default record, and the copy beside the file has the
        // damaged bytes unchanged.
        EXPECT_EQ(json, SaveFile::ToJson(Ledger()));
        EXPECT_EQ(Files::Read(path() + ".damaged"), damaged);
        // Removed so that the next call cannot mistake this copy for its own.
        Files::Delete(path() + ".damaged");
        return false;
    }
};

} // namespace

TEST_F(SaveTest, ARecordOutlivesTheGame) {
    for (const bool encrypt : {false, true}) {
        SaveData<Ledger> keeper("Stage", encrypt);
        keeper.data() = {"Bäckerei", {{0, 120}, {10, 3}}};
        ASSERT_TRUE(keeper.Save());
        EXPECT_EQ(bytes() == LedgerJson, !encrypt);
        Launch();
        EXPECT_EQ(SaveData<Ledger>("Stage").ToJson(), LedgerJson);
    }
    EXPECT_THAT(TakeLog(Log::Level::Info), IsEmpty());
}

TEST_F(SaveTest, EveryEnvelopeHasItsOwnKeyAndWholeBlocks) {
    // The file is a 3-byte mark, the cipher text, a 32-byte key and a 16-byte initialization
    // vector. Padding adds at least one byte: 31 bytes fill 32, giving 3 + 32 + 48 = 83, while 32
    // bytes need a whole extra block, giving 3 + 48 + 48 = 99.
    for (const auto& [textSize, fileSize] : {std::pair{31u, 83u}, {32u, 99u}}) {
        SaveFile::Save(std::string(textSize, 'x'), path(), true);
        const std::string first = bytes();
        // The same text again would not be written again.
        SaveFile::Save(std::string(textSize, 'y'), path(), true);
        EXPECT_THAT(first, SizeIs(fileSize));
        EXPECT_NE(bytes().substr(fileSize - 48, 32), first.substr(fileSize - 48, 32));
        EXPECT_NE(bytes().substr(fileSize - 16), first.substr(fileSize - 16));
    }
}

TEST_F(SaveTest, TheOpensslCommandReadsOurEnvelope) {
    ASSERT_TRUE(SaveFile::Save(LedgerJson, path(), true));
    const std::string envelope = bytes();
    const std::size_t keyOffset = envelope.size() - 48;
    EXPECT_TRUE(envelope.starts_with("ENC"));
    // Only the cipher text goes to the command, without the mark in front or the key and vector
    // behind.
    dataFolder.Write("cipher", envelope.substr(3, keyOffset - 3));
    const std::string command =
        fmt::format("openssl enc -d -aes-256-cbc -K {} -iv {} -in '{}' -out '{}'", Hex(envelope.substr(keyOffset, 32)),
                    Hex(envelope.substr(keyOffset + 32)), dataFolder / "cipher", dataFolder / "plain");
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(Files::Read(dataFolder / "plain"), LedgerJson);
}

TEST_F(SaveTest, ReadsAndReproducesAnEnvelopeMadeWithTheOpensslCommand) {
    const std::string fixture = Files::Read(InProject("tests/toolkit/fixtures/openssl_envelope")).value();
    dataFolder.Write("Stage", fixture);
    // The keeper is given the fixture's own key and vector, since the same text encrypted with the
    // same pair gives the same bytes.
    SaveData<Ledger> keeper("Stage", true, fixture.substr(fixture.size() - 48, 32),
                            fixture.substr(fixture.size() - 16));
    EXPECT_EQ(keeper.ToJson(), LedgerJson);
    // The file is deleted first, so the bytes compared below come from the new save and are not
    // the fixture left in place.
    keeper.Delete();
    keeper.Save();
    EXPECT_EQ(bytes(), fixture);
}

TEST_F(SaveTest, DamageGivesARecordOrOneErrorAndKeepsTheFile) {
    for (const bool encrypt : {false, true}) {
        SaveFile::Save(LedgerJson, path(), encrypt, std::string(32, 'k'), std::string(16, 'v'));
        const std::string whole = bytes();
        ASSERT_TRUE(Loads(whole));
        // Each shorter length is tried, from the empty file to one with just the last byte gone,
        // and none may give a record.
        for (std::size_t size = 0; size < whole.size(); ++size) EXPECT_FALSE(Loads(whole.substr(0, size))) << size;
        int records = 0;
        int errors = 0;
        for (int round = 0; round < 500; ++round) {
            std::string damaged = whole;
            // The upper bound is exclusive, so a round has one to three hits. A hit may write the
            // value that was already there, which is why undamaged bytes are possible below.
            for (int hits = Random::Range(1, 4); hits > 0; --hits) {
                damaged[Random::Range(0, static_cast<int>(whole.size()))] = static_cast<char>(Random::Range(0, 256));
            }
            SCOPED_TRACE(fmt::format("encrypted {}, round {}", encrypt, round));
            if (!Loads(damaged)) {
                ++errors;
                continue;
            }
            ++records;
            // Bytes that still read are left as they are, and give a whole record, which saves and reads back alike.
            EXPECT_EQ(bytes(), damaged);
            EXPECT_FALSE(Files::Read(path() + ".damaged"));
            SaveData<Ledger> keeper("Stage", encrypt);
            const std::string json = keeper.ToJson();
            if (damaged == whole) {
                EXPECT_EQ(json, LedgerJson);
            }
            ASSERT_TRUE(keeper.Save());
            EXPECT_EQ(SaveData<Ledger>("Stage", encrypt).ToJson(), json);
            EXPECT_THAT(TakeLog(Log::Level::Error), IsEmpty());
        }
        EXPECT_EQ(records + errors, 500);
        // An altered digit, such as 120 turned into 170, still gives a valid plain record, so some
        // rounds may load. The encrypted form has no such minimum.
        EXPECT_GT(errors, 400) << "most damage leaves no record";
        if (!encrypt) {
            EXPECT_GT(records, 0) << "damage to a plain value still reads";
        }
    }
    // The first two are valid JSON but not a record. The last is nested so deeply that a reader
    // without a depth limit could run out of stack; it must end in an ordinary error.
    for (const std::string& text : {std::string("[]"), std::string("null"), std::string(100'000, '[')}) {
        EXPECT_FALSE(Loads(text));
    }
}

TEST_F(SaveTest, AFailedSaveLeavesTheLastGoodOne) {
    SaveFile::Save(LedgerJson, path());
    Files::WaitForAll();
    // A key must have 32 bytes and a vector 16, and an empty text is refused. These three are
    // known at once, so Save itself returns false.
    EXPECT_FALSE(SaveFile::Save("{}", path(), true, std::string(16, 'k')));
    EXPECT_FALSE(SaveFile::Save("{}", path(), true, {}, std::string(17, 'v')));
    EXPECT_FALSE(SaveFile::Save("", path(), true));

    // A limit on the size of files stands in for a full disk.
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again afterwards.
    const rlimit full{10, normal.rlim_max};
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the writer can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    SaveFile::Save(LedgerJson, path(), true);
    Files::WaitForAll();
    // The failure is known once the writer's thread has met it, and the next save of the file answers for it.
    const bool isSaved = SaveFile::Save(LedgerJson, path(), true);
    Files::WaitForAll();
    setrlimit(RLIMIT_FSIZE, &normal);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(isSaved);
    // Three refused calls and one line for the failing write, as the second attempt does not log
    // the same failure again.
    EXPECT_THAT(TakeLog(Log::Level::Error), SizeIs(4));
    EXPECT_EQ(bytes(), LedgerJson);
}

TEST_F(SaveTest, AWriteThatKeepsFailingIsLoggedOnceUntilASaveSucceeds) {
    const std::string other = path() + "2";
    // A folder where the temporary file would go stands in for a disk that refuses writes.
    const auto refuse = [&](const std::string& file, bool isRefused) {
        if (isRefused) {
            std::filesystem::create_directory(file + ".tmp");
        } else {
            std::filesystem::remove(file + ".tmp");
        }
    };
    // Each save answers for the writes of that file that have finished.
    const auto save = [&](std::string_view text, const std::string& file, bool encrypt = false) {
        // The result is taken before the wait, so it speaks for earlier writes. The wait then
        // makes sure this write has finished before the next save asks.
        const bool isSaved = SaveFile::Save(text, file, encrypt);
        Files::WaitForAll();
        return isSaved;
    };
    refuse(path(), true);
    EXPECT_TRUE(save(LedgerJson, path())) << "no write of the file has failed yet";
    for (int attempt = 0; attempt < 5; ++attempt) EXPECT_FALSE(save(LedgerJson, path()));
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(testing::StartsWith("Cannot write " + path())));
    // Another file's failure is its own, and a failure of another kind is always told.
    refuse(other, true);
    save(LedgerJson, other);
    EXPECT_FALSE(save(LedgerJson, other));
    EXPECT_FALSE(save("", path(), true));
    EXPECT_THAT(TakeLog(Log::Level::Error), SizeIs(2));

    refuse(path(), false);
    // This write succeeds, but its result still reports the sixth failure: one from the first save
    // and five from the loop. The save after it is the first to return true.
    EXPECT_FALSE(save(LedgerJson, path())) << "until a write succeeds";
    EXPECT_TRUE(save(LedgerJson, path()));
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(path() + " is written again, after 6 failed writes."));
    refuse(path(), true);
    // The added space makes the text differ from the one just written, which would otherwise not
    // be written again and so could not fail.
    save(std::string(LedgerJson) + " ", path());
    EXPECT_FALSE(save(LedgerJson, path()));
    // The other file has been failing all along, so it adds no line, while the first file's new
    // run of failures is logged afresh.
    EXPECT_FALSE(save(LedgerJson, other));
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(testing::StartsWith("Cannot write " + path())));
}

TEST_F(SaveTest, AKilledSaveLeavesAWholeFile) {
    // Two records of several hundred kilobytes, so that a save takes long enough to be caught halfway.
    std::array<Ledger, 2> ledgers;
    for (int i = 0; i < 30'000; ++i) {
        ledgers[0].purse.Add(i, i);
        // Both records have the same keys with opposite values, so a file mixed from the two would
        // match neither text.
        ledgers[1].purse.Add(i, -i);
    }
    const std::array texts{SaveFile::ToJson(ledgers[0]), SaveFile::ToJson(ledgers[1])};
    ASSERT_TRUE(SaveFile::Save(texts[0], path(), true));

    for (int round = 0; round < 12; ++round) {
        const pid_t saver = fork();
        ASSERT_NE(saver, -1);
        if (saver == 0) {
            // The child never leaves this loop, so it cannot run the checks below. It alternates
            // the texts because an unchanged one would not be written again.
            for (int i = 0;; ++i) SaveFile::Save(texts[i % 2], path(), round % 2 == 0);
        }
        usleep(static_cast<useconds_t>(Random::Range(2'000, 30'000)));
        kill(saver, SIGKILL);
        // Waits until the child is really gone, so nothing is still writing when the file is read.
        waitpid(saver, nullptr, 0);

        const std::optional<Ledger> loaded = SaveFile::Load<Ledger>(path());
        ASSERT_TRUE(loaded) << "round " << round;
        const std::string json = SaveFile::ToJson(*loaded);
        EXPECT_TRUE(json == texts[0] || json == texts[1]) << "round " << round;
    }
    EXPECT_THAT(TakeLog(Log::Level::Error), IsEmpty());
    EXPECT_FALSE(Files::Exists(path() + ".damaged"));
}

TEST_F(SaveTest, TheKeptRecordIsIndependentOfTheFile) {
    SaveData<Ledger> keeper("Stage", true);
    keeper.data().shop = "kept";
    // Writes the given text to the file as it is, plain even though this keeper encrypts. The
    // record in memory changes only with LoadOrCreate.
    keeper.OverrideJson(LedgerJson);
    EXPECT_EQ(bytes(), LedgerJson);
    EXPECT_EQ(keeper.data().shop, "kept");
    keeper.LoadOrCreate();
    EXPECT_EQ(keeper.data().shop, "Bäckerei");

    keeper.DeleteAndClear();
    // Deleting again, with the file already gone, must do no harm.
    keeper.Delete();
    EXPECT_EQ(keeper.data().shop, "new");
}

TEST_F(SaveTest, LogsOnRequest) {
    SaveFile::SetLogEnable(true);
    EXPECT_FALSE(SaveFile::Load<Ledger>(path()));
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre("File does not exist"));
    for (const bool encrypt : {false, true}) {
        SaveFile::Save("{}", path(), encrypt);
        // Nothing waits between the save and the load, so Load has to see a save that may still be
        // queued. Otherwise the second round could read the plain file of the first.
        SaveFile::Load<Ledger>(path());
    }
    EXPECT_THAT(TakeLog(Log::Level::Info), ElementsAre("Plain save complete", "Plain read complete: {}",
                                                       "Encrypted save complete", "Decrypted read complete: {}"));
}

TEST_F(SaveTest, CopiesARecordsKeys) {
    JsonKey::CopyKeys<Ledger>();
    EXPECT_EQ(SystemInfo::clipboard(), "_shop\t _purse");
}

} // namespace Quillmoor
