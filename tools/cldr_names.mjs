// Writes assets/strings/<language>/names.xml: the names of the countries and of the languages, from the CLDR data that
// Node.js carries. Run it from the project's root when a language is added, and commit the files:
//     node tools/cldr_names.mjs
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";

// ISO 3166 codes by country id, from 1.
const countries = `
    AF AL DZ AO AR AM AU AT AZ BS BH BD BB BY BE BZ BJ BT BO BA BW BR BN BG BF BI CV KH CM CA
    CF TD CL CN CO KM CD CG CR CI HR CU CY CZ DK DJ DO EC EG SV GQ ER EE SZ ET FJ FI FR GA GM
    GE DE GH GR GT GN GW GY HT HN HU IS IN ID IR IQ IE IL IT JM JP JO KZ KE XK KW KG LA LV LB
    LS LR LY LT LU MG MW MY MV ML MT MR MU MX MD MN ME MA MZ MM NA NP NL NZ NI NE NG KP MK NO
    OM PK PS PA PG PY PE PH PL PT QA RO RU RW LC WS ST SA SN RS SC SL SG SK SI SB SO ZA KR SS
    ES LK SD SR SE CH SY TW TJ TZ TH TL TG TT TN TR TM UG UA AE GB US UY UZ VU VE VN YE ZM ZW`.trim().split(/\s+/);

const idHeader = readFileSync("src/presentation/language_id.h", "utf8");
const idOf = (name) => Number(idHeader.match(new RegExp(`\\b${name} = (\\d+)`))[1]);
const offered = [...idHeader.matchAll(/\{LanguageId::(\w+), "\w+", "([\w-]+)"\}/g)].map((m) => [idOf(m[1]), m[2]]);
// Georgian is not offered, but another player's record may carry its id.
const languages = [...offered, [idOf("Georgian"), "ka"]].sort(([a], [b]) => a - b);

function displayName(locale, type, code, style = "long") {
    const name = new Intl.DisplayNames([locale], { type, style }).of(code);
    if (locale === "ka") return name; // Georgian begins no word with a capital
    return name[0].toLocaleUpperCase(locale) + name.slice(1);
}

// The short form gives "Palestine" for "Palestinian Territories", but mere initials for other countries.
const countryName = (locale, code) => displayName(locale, "region", code, code === "PS" ? "short" : "long");

const withoutBrackets = (name) => name.replace(/\s*\((.*)\)/, ", $1");
const isRightToLeft = (name) => /^[\p{Script=Arabic}\p{Script=Hebrew}]/u.test(name);
const leftToRightMark = "&#x200E;";

// A language's own name comes first, so that a player finds it whatever the current language is.
function languageName(locale, code) {
    const own = displayName(code, "language", code);
    const translated = displayName(locale, "language", code);
    if (own === translated) return own;
    // Without the mark, a line that begins with a right-to-left letter is laid out from the right as a whole.
    const mark = isRightToLeft(own) && !isRightToLeft(translated) ? leftToRightMark : "";
    return `${mark}${own} (${withoutBrackets(translated)})`;
}

const entry = (key, text) => `    <string name="${key}">${text.replace(/&(?!#)/g, "&amp;")}</string>`;

for (const [, locale] of offered) {
    const lines = [
        `<?xml version="1.0" encoding="utf-8"?>`,
        `<!-- Written by tools/cldr_names.mjs from CLDR ${process.versions.cldr}. -->`,
        "<resources>",
        ...languages.map(([id, code]) => entry(`TEXT_LANG_${id}`, languageName(locale, code))),
        ...countries.map((code, index) => entry(`COUNTYIDONLINE${index + 1}`, countryName(locale, code))),
        "</resources>\n",
    ];
    mkdirSync(`assets/strings/${locale}`, { recursive: true });
    writeFileSync(`assets/strings/${locale}/names.xml`, lines.join("\n"));
}
