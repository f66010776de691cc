/*
 * Checks how SaveManager keeps its data in TaldrisDB.json and recovers when that file cannot be
 * used. The first access loads the file or writes the defaults, and later changes stay in memory
 * until Save or ClearSave. Damaged or oversized files are set aside under another name and
 * replaced by the defaults. A second SaveManager over the same files plays the restarted program.
 * Only the last test writes to a real folder.
 */
#include "core/save_manager.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "core/row_schema.h"
#include "core/save_format.h"
#include "support/scripted_services.h"
#include "support/temporary_folder.h"

namespace taldris {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

// Spelled out by hand and compared byte for byte, so a new setting or table, or a change of order,
// has to be entered here too. The same tables appear twice, for the game and for its backup.
std::string defaultDocument() {
    const std::string tables =
        R"({"tblCountry":[],"tblMessages":[],"tblOffers":[],"tblPartners":[],"tblShipments":[],"tblAlliances":[],)"
        R"("tblAllianceMembers":[],"tblAllianceBank":[],"tblAllianceJointAttacks":[],)"
        R"("tblAllianceJointAttackMembers":[],"tblAllianceElectionsLeaders":[],"tblAllianceElectionsVotes":[],)"
        R"("tblFriendsApproved":[],"tblFriendsRequests":[],"tblRanksAndPower":[],"tblHallOfFame":[],)"
        R"("tblGeneralNews":[],"tblSpyNews":[],"tblWarNews":[],"tblUnitedNationsList":[],)"
        R"("tblUnitedNationsVotes":[],"tblWorldMissions":[]})";
    return R"({"playerSettings":{"sound":true,"langID":1,"login":1,"review":0,"like":0,"googlePlus":0,"buy":0,)"
           R"("win":0,"referrerID":"0","referrerData":"Taldris","gameParametersAdded":9,"gameHelp":false,)"
           R"("instructionsShown":0},"tblTokens":[],"gameState":)" +
           tables + R"(,"backupGameState":)" + tables + "}";
}

// A row in which no two values are alike, and the 64-bit ones need their width.
template <class Row>
Row distinctRow(int& counter) {
    Row row;
    forEachValue(row, [&]<class Value>(const auto&, Value& value) {
        if constexpr (std::is_same_v<Value, std::string>) {
            // The quotes, the line break and the letters beyond ASCII must all survive escaping
            // and reading back.
            value = "\"Ærø\"\n" + std::to_string(++counter);
        } else {
            // Just below the limit, a 64-bit value has more digits than a double can hold, so a
            // detour through floating point would change it.
            value = std::numeric_limits<Value>::max() - ++counter;
        }
    });
    return row;
}

struct SaveManagerTest : testing::Test {
    test::MemoryFiles files;
    test::RecordedLog log;
    SaveManager saves{files, log};

    // Creates an empty file when there is none, and an empty file counts as damaged. Use it before
    // the first load only to put content there.
    std::string& file() { return files.contents["TaldrisDB.json"]; }
};

TEST_F(SaveManagerTest, FirstUseWritesTheDefaults) {
    // Building the manager must not touch the files; only the access on the next line does.
    EXPECT_TRUE(files.contents.empty());
    saves.PlayerSettings();
    EXPECT_EQ(file(), defaultDocument());
    EXPECT_THAT(log.lines, SizeIs(0));
}

TEST_F(SaveManagerTest, RowsAreSavedUnderTheirFieldNamesInOrder) {
    saves.data().tblTokens.push_back({42, "sealed"});
    saves.game().tblAllianceBank.add({7, "Ada", 3, "Norland", 250, 1700000000, 1});
    // The inner braces fill the sender and receiver part, which comes first in the row. The saved
    // text nevertheless begins with _mID, so the order in the file is not that of the members.
    saves.game().tblOffers.add({{1, "a", 2, "b", 3, "c", 4, "d"}, 9, 5, 6});
    saves.Save();

    EXPECT_THAT(file(), HasSubstr(R"("tblTokens":[{"_UserID":42,"_BuyData":"sealed"}])"));
    EXPECT_THAT(file(), HasSubstr(R"("tblAllianceBank":[{"_dPlayerID":7,"_dLeaderName":"Ada","_dLeaderTitle":3,)"
                                  R"("_dCountryName":"Norland","_dMoney":250,"_dTime":1700000000,"_dType":1}])"));
    EXPECT_THAT(file(), HasSubstr(R"("tblOffers":[{"_mID":9,"_senderID":1,"_senderLeaderName":"a",)"
                                  R"("_senderLeaderTitle":2,"_senderCountryName":"b","_receiverID":3,)"
                                  R"("_receiverLeaderName":"c","_receiverLeaderTitle":4,"_receiverCountryName":"d",)"
                                  R"("_mOfferType":5,"_mNewsTime":6}])"));
}

TEST_F(SaveManagerTest, EveryValueOfEveryTableSurvivesARestart) {
    int counter = 0;
    std::vector<std::size_t> widths;
// Two rows in every table also show that rows are kept apart and in order.
#define ADD_TWO_ROWS(List)                                       \
    widths.push_back(schemaOf<Tbl##List>().columns.size());      \
    saves.game().tbl##List.add(distinctRow<Tbl##List>(counter)); \
    saves.game().tbl##List.add(distinctRow<Tbl##List>(counter));
    TALDRIS_TABLES(ADD_TWO_ROWS)
#undef ADD_TWO_ROWS
    saves.PlayerSettings() = {false, 2, 3, 4, 5, 6, 7, 8, "id", "data", 10, true, 11};
    saves.Save();

    SaveManager restarted(files, log);
    EXPECT_EQ(serialiseSaveData(restarted.data()), file());
    // A column forgotten in a schema would be missing from both texts compared above, and the
    // round trip would still succeed. These counts, one for each of the 22 tables, catch it;
    // adding a column means changing its number here.
    EXPECT_THAT(widths, testing::ElementsAre(2, 14, 11, 16, 14, 16, 28, 7, 11, 4, 8, 10, 16, 10, 28, 20, 4, 12, 14, 26,
                                             11, 26));
}

TEST_F(SaveManagerTest, MissingKeysTakeTheirDefaultsAndUnknownOnesAreIgnored) {
    // The null referrerID is treated like a missing key and takes its default.
    file() = R"({"playerSettings":{"langID":5,"theme":"dark","referrerID":null},"later":[1],)"
             R"("gameState":{"tblGeneralNews":[{"_idNews":3,"_colour":1}]}})";

    EXPECT_EQ(saves.PlayerSettings().langID, 5);
    EXPECT_TRUE(saves.PlayerSettings().sound);
    EXPECT_EQ(saves.PlayerSettings().referrerID, "0");
    EXPECT_EQ(saves.game().tblGeneralNews.rows.at(0).idNews, 3);
    // No second file appeared, so unknown keys alone do not make a save count as damaged.
    EXPECT_THAT(files.contents, SizeIs(1));
}

TEST_F(SaveManagerTest, ADamagedFileIsSetAsideAndTheDefaultsTakeItsPlace) {
    // Missing keys are forgiven, but a value of the wrong type is not: 1 is no boolean, and
    // 2147483648 is one too large for login. The long run of brackets must be refused without
    // exhausting the stack.
    for (const std::string& damaged : std::vector<std::string>{
             "", "not json", "[]", "null", defaultDocument().substr(0, 300), std::string(100'000, '['),
             R"({"playerSettings":{"login":7,"langID":"one"}})", R"({"playerSettings":{"login":2147483648}})",
             R"({"playerSettings":{"sound":1}})", R"({"tblTokens":{}})", R"({"gameState":{"tblOffers":[3]}})"}) {
        SCOPED_TRACE(damaged.substr(0, 60));
        file() = damaged;
        log.lines.clear();
        saves.Load();

        // The whole damaged text is kept, and each round replaces the copy left by the one before.
        EXPECT_EQ(files.contents[SaveManager::damagedFileName], damaged);
        EXPECT_EQ(file(), defaultDocument());
        EXPECT_THAT(log.lines, SizeIs(1));
    }
}

TEST_F(SaveManagerTest, AFileTooLargeForASaveIsSetAsideUnreadAndItsSizeLogged) {
    // The limit is 8 x 1024 x 1024 bytes. One byte more still rounds to 8.0 MB, which is why the
    // line gives the exact count as well.
    const std::pair<std::size_t, const char*> sizes[] = {
        {8'493'438, "TaldrisDB.json has 8.1 MB (8493438 bytes), more than a save may have (8 MB)"},
        {SaveManager::largestFile + 1, "TaldrisDB.json has 8.0 MB (8388609 bytes), more than a save may have (8 MB)"},
    };
    for (const auto& [size, line] : sizes) {
        const std::string start = R"({"playerSettings":{"langID":5})";
        // Spaces before the closing brace make a well-formed save of exactly the wanted size. Only
        // its length can be the reason for refusing it, and langID 1 below shows that its 5 was
        // not taken over.
        const std::string padded = start + std::string(size - start.size() - 1, ' ') + "}";
        file() = padded;
        log.lines.clear();
        saves.Load();

        EXPECT_EQ(saves.PlayerSettings().langID, 1);
        // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes of text.
        EXPECT_TRUE(files.contents[SaveManager::damagedFileName] == padded);
        EXPECT_EQ(file(), defaultDocument());
        EXPECT_THAT(log.lines, testing::ElementsAre(HasSubstr(line)));
    }
}

TEST_F(SaveManagerTest, AFullDiskKeepsTheOldFileAndTheChangeWaitsForTheNextSave) {
    // This first access already writes the defaults, so an old file exists before the disk fills
    // up.
    saves.PlayerSettings().langID = 4;
    files.diskFull = true;
    saves.Save();
    EXPECT_EQ(file(), defaultDocument());
    EXPECT_THAT(log.lines, testing::ElementsAre(HasSubstr("TaldrisDB.json")));

    files.diskFull = false;
    // The changed language was kept in memory through the failed save, so it needs no second
    // assignment.
    saves.Save();
    EXPECT_THAT(file(), HasSubstr(R"("langID":4)"));
}

TEST_F(SaveManagerTest, ATextThatIsNotUtf8DoesNotSpoilTheFile) {
    // The byte ff cannot occur in UTF-8. It is replaced by U+FFFD, so that the rest of the save
    // stays readable.
    saves.PlayerSettings().referrerData = "a\xff";
    saves.Save();
    EXPECT_EQ(SaveManager(files, log).PlayerSettings().referrerData, "a\uFFFD");
}

TEST_F(SaveManagerTest, ClearSaveKeepsTheSettingsAndTheTokens) {
    saves.PlayerSettings().login = 8;
    saves.data().tblTokens.push_back({42, "sealed"});
    saves.game().tblGeneralNews.add({.idNews = 1});
    saves.ClearSave();

    // No Save is called in between, so ClearSave itself must have written the file.
    SaveManager restarted(files, log);
    EXPECT_EQ(restarted.PlayerSettings().login, 8);
    EXPECT_THAT(restarted.data().tblTokens, SizeIs(1));
    EXPECT_THAT(restarted.game().tblGeneralNews.rows, SizeIs(0));
}

TEST_F(SaveManagerTest, AProcessKilledInMidSaveLeavesAWholeDocument) {
    const test::TemporaryFolder folder;
    FolderFiles disk(folder.path());
    SaveManager running(disk, log);
    // The large text makes each save take longer, which gives the kill a better chance to fall in
    // the middle of one.
    const std::string ballast(200'000, 'x');
    running.PlayerSettings().referrerData = ballast;
    running.Save();

    for (int round = 0; round < 20; ++round) {
        // The child saves in an endless loop and never reaches the checks below; only the signal
        // ends it.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        while (child == 0) running.Save();
        // The wait grows from 0 to 57 milliseconds, so the kills fall at different moments of the
        // child's work.
        usleep(static_cast<useconds_t>(round * 3000));
        // SIGKILL cannot be caught, so the child has no chance to finish or tidy up its writing.
        kill(child, SIGKILL);
        // Waits until the child is gone, so that nothing writes to the folder while the file is
        // read.
        waitpid(child, nullptr, 0);

        // A file cut short would be set aside and replaced by the defaults, and the long text
        // would be lost.
        ASSERT_TRUE(SaveManager(disk, log).PlayerSettings().referrerData == ballast) << "round " << round;
    }
}

}  // namespace
}  // namespace taldris
