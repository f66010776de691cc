// A world kept in a folder: who may read it, and what becomes of a request whose letter cannot be written.

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

#include "support/practice_world.h"
#include "support/temporary_folder.h"

namespace taldris::server {
namespace {

namespace fs = std::filesystem;

struct WorldFolderTest : testing::Test {
    test::TemporaryFolder folder;
    test::ScriptedServices services;
    test::PracticeWorld practice{services, folder.path()};
    const int player = practice.join();
    const std::pair<std::string, std::string> email{"email", "ada@example.org"};

    // A plain file where the outbox should be stops every letter. The letters so far wait beside it.
    void blockOutbox() {
        std::error_code none;
        fs::rename(outbox(), folder.path() / "kept", none);
        std::ofstream(outbox()) << "";
    }
    void unblockOutbox() {
        fs::remove(outbox());
        std::error_code none;
        fs::rename(folder.path() / "kept", outbox(), none);
    }
    fs::path outbox() const { return folder.path() / "outbox"; }

    std::vector<std::string> lettersInOutbox() const {
        std::vector<std::string> letters;
        for (const auto& entry : fs::directory_iterator(outbox())) {
            std::ifstream file(entry.path());
            letters.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
        return letters;
    }
    std::string lastSecret() {
        const std::string body = practice.world.sentMail().back().body;
        return body.substr(body.rfind(' ') + 1);
    }
    int restore(const std::string& password) {
        return practice.codeOf("account_load_mob", {email, {"password", password}}, "other");
    }
};

TEST_F(WorldFolderTest, OnlyTheOwnerMayReadTheWorldAndItsLog) {
    for (const auto* name : {World::fileName, "practice-world.sqlite-wal", "practice-world.sqlite-shm"}) {
        struct stat status {};
        ASSERT_EQ(::stat((folder.path() / name).c_str(), &status), 0) << name;
        EXPECT_EQ(status.st_mode & 0777, 0600) << name;
    }
}

TEST_F(WorldFolderTest, ALetterThatCannotBeWrittenUndoesItsChange) {
    ASSERT_EQ(practice.codeOf("account_connect_mob", {email, {"password", "forgotten"}}), 1);
    const std::size_t sent = practice.world.sentMail().size();

    // The address is not taken as verified, so asking again is not "already sent".
    blockOutbox();
    const Form address{{"notificationEmail", "ada@example.org"}};
    EXPECT_THROW(practice.post("notifications_verify", address), std::runtime_error);
    unblockOutbox();
    EXPECT_EQ(practice.codeOf("notifications_verify", address), 1);

    // The password stays as it was until a letter carries the new one.
    ASSERT_EQ(practice.codeOf("account_forgot_one_mob", {email}, "other"), 1);
    const std::string code = lastSecret();
    blockOutbox();
    EXPECT_THROW(practice.post("account_forgot_two_mob", {email, {"generatedCode", code}}, "other"),
                 std::runtime_error);
    EXPECT_EQ(practice.world.sentMail().size(), sent + 2);
    EXPECT_EQ(restore("forgotten"), 1);

    unblockOutbox();
    ASSERT_EQ(practice.codeOf("account_forgot_two_mob", {email, {"generatedCode", code}}, "other"), 1);
    EXPECT_EQ(restore(lastSecret()), 1);
    EXPECT_THAT(lettersInOutbox(), testing::Contains(testing::HasSubstr(lastSecret())));
    EXPECT_EQ(lettersInOutbox().size(), 3U);  // the verification, the code and the new password
}

}  // namespace
}  // namespace taldris::server
