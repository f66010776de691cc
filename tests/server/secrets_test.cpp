#include "server/secrets.h"

#include <gmock/gmock.h>

namespace taldris::server {
namespace {

// Hashes as worlds already hold them: one that a linked account's password was given before the hash came from a
// library, and the seeded alliance whose password is its own name.
TEST(Secrets, StoredHashesStillMatchTheirSecretsAndNoOther) {
    struct Stored {
        std::string_view secret;
        std::string_view hash;
    };
    const Stored stored[] = {
        {"p&ss wörd+=%",
         "60ebdd6117a139abc56ac892316deb28:770eb78335f92aff869c587acfe7b7a210feba8ed4cd0f5391d431f6793e719a"},
        {"Silent", "a483c3de064a9d4a94a0324e83a19f24:0224b50e94389cad7718b65ab9a44d84d069a785ba4d554a0b7ba09ca6682fee"},
    };
    for (const Stored& one : stored) {
        EXPECT_TRUE(matchesHash(one.secret, one.hash)) << one.secret;
        EXPECT_FALSE(matchesHash(std::string(one.secret) + " ", one.hash)) << one.secret;
    }
}

TEST(Secrets, AFreshHashIsSaltedAndMatchesOnlyItsSecret) {
    const std::string hash = hashSecret("");
    EXPECT_NE(hash, hashSecret(""));
    EXPECT_TRUE(matchesHash("", hash));
    EXPECT_FALSE(matchesHash("x", hash));
}

}  // namespace
}  // namespace taldris::server
