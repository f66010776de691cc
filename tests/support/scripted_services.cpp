/*
 * Replaces the device's services with ones that a test sets up and inspects: draws, posts, files,
 * adverts and the rest. Calls leave a record, such as the bounds of a draw or the number of loads.
 * Work that a device would finish later stays open until someone completes it: a transfer through
 * answer or fail, an advert through raise.
 */
#include "support/scripted_services.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace taldris::test {
namespace {

bool isPostTo(const Post& post, std::string_view action) {
    // Matches the end of the address, so any base address before it is ignored.
    return post.url.ends_with(fmt::format("tq/mob_game_{}.php", action));
}

std::string withGroups(std::string number) {
    const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
    // Goes from the decimal point, or the end, to the left, so an inserted comma never shifts a
    // place still to come. "-1234567.5" becomes "-1234,567.5" and then "-1,234,567.5". Starting
    // after the sign keeps "-123" from becoming "-,123".
    for (auto end = std::min(number.find('.'), number.size()); end > firstDigit + 3; end -= 3) {
        number.insert(end - 3, ",");
    }
    return number;
}

}  // namespace

// Scripted draws are used up first, then the generator takes over. The bounds are noted in both
// cases.
std::int64_t ScriptedRandom::between(std::int64_t lowest, std::int64_t highest) {
    bounds.emplace_back(lowest, highest);
    if (draws.empty()) return afterwards.between(lowest, highest);
    const auto draw = draws.front();
    draws.pop_front();
    // A draw out of range fails the test but is still returned, as EXPECT_TRUE does not stop it.
    EXPECT_TRUE(draw >= lowest && draw <= highest)
        << "draw " << bounds.size() << " is " << draw << ", outside " << lowest << " to " << highest;
    return draw;
}

// Gives the first field of that name; a missing field and an empty one look the same.
std::string Post::field(std::string_view name) const {
    const auto found = std::ranges::find(form, name, &Form::value_type::first);
    return found == form.end() ? "" : found->second;
}

std::vector<std::string> Post::fieldNames() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : form) names.push_back(name);
    return names;
}

// Writes to the transfer shared with whoever made the post, which is how a const post can be
// answered.
void Post::answer(std::string body) const {
    *transfer = {.done = true, .body = std::move(body)};
}

void Post::fail(std::string error) const {
    *transfer = {.done = true, .connectionError = std::move(error)};
}

std::shared_ptr<const Transfer> ScriptedHttp::post(const std::string& url, const Form& form) {
    // Recorded before the responder runs, which may then answer it at once. Without a responder
    // the transfer stays open for the test to finish.
    posts.push_back({url, form, std::make_shared<Transfer>()});
    if (responder) responder(posts.back());
    return posts.back().transfer;
}

const Post& ScriptedHttp::last(std::string_view action) const {
    // Searches from the back, so the latest of several posts to an action is found.
    const auto found = std::find_if(posts.rbegin(), posts.rend(), [&](auto& post) { return isPostTo(post, action); });
    if (found == posts.rend()) throw std::logic_error(fmt::format("nothing was posted to {}", action));
    return *found;
}

int ScriptedHttp::count(std::string_view action) const {
    return static_cast<int>(std::ranges::count_if(posts, [&](auto& post) { return isPostTo(post, action); }));
}

std::optional<std::uintmax_t> MemoryFiles::size(const std::string& name) const {
    return exists(name) ? std::optional(contents.at(name).size()) : std::nullopt;
}

std::optional<std::string> MemoryFiles::read(const std::string& name) const {
    return exists(name) ? std::optional(contents.at(name)) : std::nullopt;
}

std::optional<std::string> MemoryFiles::readStart(const std::string& name, std::size_t bytes) const {
    return exists(name) ? std::optional(contents.at(name).substr(0, bytes)) : std::nullopt;
}

bool MemoryFiles::write(const std::string& name, std::string_view content) {
    // A full disk leaves the old content as it was.
    if (!diskFull) contents[name] = content;
    return !diskFull;
}

bool MemoryFiles::rename(const std::string& from, const std::string& to) {
    // Extracting first means that a missing source leaves the target untouched and gives false;
    // otherwise the target is overwritten.
    auto file = contents.extract(from);
    if (file) contents[to] = std::move(file.mapped());
    return !file.empty();
}

bool BuiltAssets::exists(const std::string& path) const {
    // A replaced path has priority over the folder, and one replaced with no content counts as a
    // missing file even if the folder has it.
    return replaced.contains(path) ? replaced.at(path).has_value() : folder.exists(path);
}

std::optional<std::uintmax_t> BuiltAssets::size(const std::string& path) const {
    if (!replaced.contains(path)) return folder.size(path);
    const auto& content = replaced.at(path);
    return content ? std::optional(content->size()) : std::nullopt;
}

std::optional<std::string> BuiltAssets::read(const std::string& path) const {
    return replaced.contains(path) ? replaced.at(path) : folder.read(path);
}

void RecordedAudio::play(const std::string& name, bool loop, float level) {
    clip = name;
    looping = loop;
    volume = level;
}

std::string FixedLocale::groupedInteger(std::int64_t value) const {
    if (!arabicIndicDigits) return withGroups(std::to_string(value));
    // Strings, not characters, since each of these digits takes two bytes in UTF-8. Signs and
    // commas pass through unchanged.
    static constexpr const char* digits[] = {"٠", "١", "٢", "٣", "٤", "٥", "٦", "٧", "٨", "٩"};
    fmt::memory_buffer written;
    for (const char c : withGroups(std::to_string(value))) {
        if (c >= '0' && c <= '9') {
            fmt::format_to(std::back_inserter(written), "{}", digits[c - '0']);
        } else {
            written.push_back(c);
        }
    }
    return fmt::to_string(written);
}

std::string FixedLocale::groupedDecimal(double value, int decimals) const {
    // Rounds before grouping: 1234.567 with two decimals gives "1,234.57".
    return withGroups(fmt::format("{:.{}f}", value, decimals));
}

std::string FixedLocale::dateAndTime(std::int64_t unixSeconds) const {
    // UTC, so the text does not depend on the machine's time zone.
    const auto time = fmt::gmtime(static_cast<std::time_t>(unixSeconds));
    return dottedDates ? fmt::format("{:%d.%m.%Y %H:%M:%S}", time) : fmt::format("{:%m/%d/%Y %H:%M:%S}", time);
}

void ScriptedAdverts::load(AdvertKind kind, const std::string& /*unitId*/, Listener listener) {
    byKind[kind].listener = std::move(listener);
    // Not ready until the test raises Loaded; showing the advert uses that up.
    byKind[kind].ready = false;
    ++byKind[kind].loads;
}

void ScriptedAdverts::show(AdvertKind kind) {
    byKind[kind].ready = false;
    ++byKind[kind].shows;
}

void ScriptedAdverts::destroy(AdvertKind kind) {
    // Events raised after this reach no listener, but the counts of loads and shows remain.
    byKind[kind].listener = {};
    byKind[kind].ready = false;
}

void ScriptedAdverts::raise(AdvertKind kind, AdvertEvent event) {
    // Set before the listener runs, so that it already finds the advert ready.
    if (event == AdvertEvent::Loaded) byKind[kind].ready = true;
    // Calls a copy, so a listener may load or destroy the same kind while it runs.
    if (const auto listener = byKind[kind].listener) listener(event);
}

bool RecordedPermissions::isGranted(const std::string& permission) const {
    // Whatever has been requested counts as granted; there is no refusal.
    return std::ranges::find(requested, permission) != requested.end();
}

}  // namespace taldris::test
