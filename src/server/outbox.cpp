#include "server/outbox.h"

#include <fmt/format.h>

#include "engine/standard_services.h"

namespace taldris::server {

StagedLetters::StagedLetters(const std::filesystem::path& outbox, const std::vector<Mail>& letters, std::int64_t stamp,
                             std::size_t lastNumber)
    : outbox_(outbox) {
    if (letters.empty()) return;
    // A letter can hold a password, so only the owner may look in.
    std::filesystem::create_directories(outbox_);
    std::filesystem::permissions(outbox_, std::filesystem::perms::owner_all);
    FolderFiles files(outbox_);
    for (const Mail& mail : letters) {
        const auto name = fmt::format("{}-{}.txt", stamp, ++lastNumber);
        const auto content = fmt::format("To: {}\nSubject: {}\n\n{}\n", mail.to, mail.subject, mail.body);
        // The leading dot keeps a letter that is not yet sent apart from those that are.
        const auto staged = fmt::format(".{}.part", name);
        if (!files.write(staged, content)) throw std::runtime_error("The outbox cannot be written");
        names_.emplace_back(staged, name);
    }
}

StagedLetters::~StagedLetters() {
    for (const auto& [staged, name] : names_) {
        std::error_code ignored;
        std::filesystem::remove(outbox_ / staged, ignored);
    }
}

void StagedLetters::putIn() {
    for (const auto& [staged, name] : names_) {
        std::error_code error;
        std::filesystem::rename(outbox_ / staged, outbox_ / name, error);
        if (error) fmt::print(stderr, "The letter {} stays unsent: {}\n", name, error.message());
    }
    names_.clear();
}

}  // namespace taldris::server
