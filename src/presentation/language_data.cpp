#include "presentation/language_data.h"

#include <fmt/format.h>

#include <pugixml.hpp>
#include <sstream>
#include <system_error>

#include "presentation/display_text.h"
#include "presentation/language_id.h"

namespace taldris {
namespace {

// Comments and instructions take a position. Blank text takes none, but is kept when it is all that an element holds.
constexpr unsigned parseOptions =
    pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_ws_pcdata_single;

// The library walks the tree without recursion, so no depth of nesting can exhaust the stack.
std::string innerText(pugi::xml_node node) {
    if (node.type() != pugi::node_element) return node.value();
    std::string text;
    node.find_node([&text](pugi::xml_node inner) {
        if (inner.type() == pugi::node_pcdata || inner.type() == pugi::node_cdata) text += inner.value();
        return false;
    });
    return text;
}

// <plurals name="million" text="Millionen"><item quantity="one">%s Million</item>...</plurals>
std::string readPlurals(pugi::xml_node node, Key key, LanguageData& table) {
    LanguageData::PluralForms& forms = table.plurals[key];
    for (const pugi::xml_node item : node.children("item")) forms[item.attribute("quantity").value()] = innerText(item);
    return node.attribute("text").value();
}

// A file's keys end with the last country's name. The keys after it are texts that the game added later, which a
// file made before them lacks and English then gives.
constexpr std::size_t filedKeyCount = static_cast<std::size_t>(Key::COUNTYIDONLINE180) + 1;

// A language whose lines Qt may end between any two letters lists its words kept whole, one a line, beside the Thai
// dictionary; most languages have no such file.
std::vector<std::string> unbrokenWordsOf(const Assets& assets, std::string_view code) {
    const std::string path = fmt::format("line_breaks/{}.txt", code);
    std::vector<std::string> words;
    if (!assets.exists(path)) return words;
    std::istringstream lines(assets.read(path).value_or(""));
    for (std::string word; std::getline(lines, word);) {
        std::erase(word, '\r');
        if (!word.empty()) words.push_back(std::move(word));
    }
    return words;
}

}  // namespace

LanguageData parseXmlFile(std::string_view xmlData) {
    pugi::xml_document document;
    const auto result = document.load_buffer(xmlData.data(), xmlData.size(), parseOptions);
    if (!result) throw LanguageFileError(result.description());

    LanguageData table;
    const pugi::xml_node root = document.child("resources");
    if (!root) return table;

    table.texts.reserve(keyCount);
    for (auto node = root.first_child(); node && table.texts.size() < keyCount; node = node.next_sibling()) {
        const auto key = static_cast<Key>(table.texts.size());
        table.texts.push_back(std::string_view(node.name()) == "plurals" ? readPlurals(node, key, table)
                                                                         : innerText(node));
    }
    if (table.texts.size() < filedKeyCount - 1) {
        throw LanguageFileError(fmt::format("Only {} of {} texts", table.texts.size(), filedKeyCount));
    }
    return table;
}

const LanguageData& LanguageTables::operator[](int languageId) {
    if (const auto known = tables_.find(languageId); known != tables_.end()) return known->second;
    const OfferedLanguage* offered = findOfferedLanguage(languageId);
    if (!offered) return (*this)[LanguageId::English];

    LanguageData table = take(languageId, offered->code);
    for (std::string& text : table.texts) text = fromStringFile(text, languageId);
    for (auto& [key, forms] : table.plurals) {
        for (auto& [quantity, form] : forms) form = fromStringFile(form, languageId);
    }
    while (table.texts.size() < keyCount) {
        const auto key = static_cast<Key>(table.texts.size());
        table.texts.emplace_back(languageId == LanguageId::English ? nameOf(key) : (*this)[LanguageId::English][key]);
    }
    // A map's entries stay where they are while others are added.
    return tables_[languageId] = std::move(table);
}

void LanguageTables::prepare(int languageId) {
    const OfferedLanguage* offered = findOfferedLanguage(languageId);
    if (!offered || tables_.contains(languageId) || reading_.contains(languageId)) return;
    try {
        reading_[languageId] = std::async(std::launch::async, &read, std::cref(assets_), std::string(offered->code));
    } catch (const std::system_error&) {
        // Without a thread to spare, the table is read when it is asked for.
        reading_.erase(languageId);
    }
}

LanguageData LanguageTables::take(int languageId, std::string_view code) {
    auto prepared = reading_.extract(languageId);
    FileTable file = prepared ? prepared.mapped().get() : read(assets_, code);
    if (!file.error.empty()) log_.write(file.error);
    return std::move(file.table);
}

LanguageTables::FileTable LanguageTables::read(const Assets& assets, std::string_view code) {
    const std::string path = fmt::format("languages/{}.xml", code);
    try {
        if (const auto size = assets.size(path).value_or(0); size > largestFile) {
            throw LanguageFileError(fmt::format("It has {} bytes, more than a language file may have", size));
        }
        const auto file = assets.read(path);
        if (!file) throw LanguageFileError("No such file");
        LanguageData table = parseXmlFile(*file);
        table.unbrokenWords = unbrokenWordsOf(assets, code);
        const std::string wordsPath = fmt::format("line_breaks/{}-words.txt", code);
        if (assets.exists(wordsPath)) table.ordinaryWords = WordTable(assets.read(wordsPath).value_or(""));
        return {std::move(table), {}};
    } catch (const LanguageFileError& error) {
        return {{}, fmt::format("Cannot read {}: {}", path, error.what())};
    }
}

}  // namespace taldris
