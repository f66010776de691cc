/*
 * Runs FolderFiles and FolderLock on real folders that TemporaryFolder provides. Content is
 * written under a name and read back, often through a second object, and the folder's entries are
 * counted or looked up to find leftovers. NearlyFullDisk makes a write fail by lowering a limit of
 * the whole process, so it should live no longer than the one write under test.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <thread>

#include "engine/standard_services.h"
#include "support/temporary_folder.h"

namespace taldris::test {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

// While this lives, the disk takes only the first bytes of any file.
class NearlyFullDisk {
public:
    NearlyFullDisk() {
        getrlimit(RLIMIT_FSIZE, &limit_);
        // The hard limit stays as it was: a process without privileges could not raise it again,
        // and the destructor could not restore the old limits.
        const rlimit tight{.rlim_cur = 8, .rlim_max = limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~NearlyFullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit limit_{};
    // This initializer runs before the constructor's body, so the signal is already ignored when
    // the limit drops. By default SIGXFSZ would end the process instead of letting the write fail.
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST(FolderFiles, MakesItsFolderAndKeepsEveryByteForTheOwnerAlone) {
    const TemporaryFolder temporary;
    const auto folder = temporary.path() / "not/yet";
    FolderFiles files(folder);
    EXPECT_EQ(files.read("save"), std::nullopt);

    // First a text with a zero byte inside, then a shorter one that must keep no tail of the
    // longer, then an empty one that must read as empty and not as missing.
    for (const auto& content : {"a long\r\n\0first text"s, "short"s, ""s}) {
        ASSERT_TRUE(files.write("save", content));
        EXPECT_EQ(FolderFiles(folder).read("save"), content);
    }
    EXPECT_EQ(fs::status(folder / "save").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(FolderFiles, AWriteThatFailsHalfWayLeavesTheOldContentAndNothingElse) {
    const TemporaryFolder temporary;
    FolderFiles files(temporary.path());
    ASSERT_TRUE(files.write("save", "old"));

    // The lambda's end lifts the limit before the checks below run.
    const bool written = [&] {
        const NearlyFullDisk disk;
        return files.write("save", "more than the disk has room for");
    }();
    EXPECT_FALSE(written);
    EXPECT_EQ(files.read("save"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(temporary.path()), {}), 1);
}

// As two games on one folder would, if the lock below did not keep the second away.
TEST(FolderFiles, WritersOfOneNameNeverMixTheirContent) {
    const TemporaryFolder temporary;
    // Two letters and two lengths, so a mixture or a cut-off text equals neither.
    const std::string contents[] = {std::string(200'000, 'a'), std::string(150'000, 'b')};
    std::atomic<bool> allWritten = true;
    {
        std::vector<std::jthread> writers;
        for (const auto& content : contents) {
            writers.emplace_back([&] {
                FolderFiles files(temporary.path());
                // The write stands before && so that it still runs after an earlier failure.
                for (int round = 0; round < 100; ++round) allWritten = files.write("save", content) && allWritten;
            });
        }
        const FolderFiles reader(temporary.path());
        for (int round = 0; round < 300; ++round) {
            // A read may come before the first write has finished and find nothing.
            const auto read = reader.read("save");
            if (read) {
                ASSERT_TRUE(read == contents[0] || read == contents[1]) << read->size() << " bytes";
            }
        }
    }
    EXPECT_TRUE(allWritten);
    EXPECT_EQ(std::distance(fs::directory_iterator(temporary.path()), {}), 1);
}

// The game shares the folder with whatever its player keeps there.
TEST(FolderFiles, ClearsOnlyTheTemporaryFilesOfItsOwnWrites) {
    const TemporaryFolder temporary;
    const auto& folder = temporary.path();
    // The files to be cleared have six letters or digits between the name and .tmp. These come
    // close: thesis.docx.tmp has four there, a.b.c.tmp one.
    const std::string players[] = {"report.tmp", "my.tmp", "thesis.docx.tmp", "save.json", ".tmp", "a.b.c.tmp"};
    for (const auto& name : players) std::ofstream(folder / name) << "the player's own";
    std::ofstream(folder / "save.json.Xy12Ab.tmp") << "half a sa";
    std::ofstream(folder / "device-id.000aZ9.tmp") << "0011";

    FolderFiles(folder).removeInterruptedWrites();
    for (const auto& name : players) EXPECT_TRUE(fs::exists(folder / name)) << name;
    EXPECT_FALSE(fs::exists(folder / "save.json.Xy12Ab.tmp"));
    EXPECT_FALSE(fs::exists(folder / "device-id.000aZ9.tmp"));
}

TEST(FolderLock, OneHolderAtATimeWhichClearsWhatAnInterruptedWriteLeft) {
    const TemporaryFolder temporary;
    const auto folder = temporary.path() / "data";
    {
        const FolderLock first(folder);
        EXPECT_THROW(FolderLock{folder}, FolderLock::Taken);
        ASSERT_TRUE(FolderFiles(folder).write("save", "kept"));
        // Made while the first lock is held, so it is the second lock that clears it.
        std::ofstream(folder / "save.Xy12Ab.tmp") << "half a sa";
    }
    const FolderLock again(folder);
    EXPECT_FALSE(fs::exists(folder / "save.Xy12Ab.tmp"));
    EXPECT_EQ(FolderFiles(folder).read("save"), "kept");
}

}  // namespace
}  // namespace taldris::test
