.pragma library

// The patterns that the texts' layouts look for, made once for all of them rather than once for each caption.

// A line may start, but never end, with the dash between a title's parts. The window holds a name's player number
// after its dash with a joiner, "Serravia -\u2060\u00A037", which parts where it does not fit as the others do.
var endsWithDash = /[ \u00A0][-\u2013\u2014]$/
var partingDash = /[ \u00A0][-\u2013\u2014]\u2060?[ \u00A0]/
// The last two words of a title, which the window holds together as it holds a paragraph's ("تحالف Concord"); not a
// figure at the end ("Now Playing 12"), which stays with its label.
var heldLastPair = /[^\s\u00A0\u2060\d:$+-]\u00A0[^\s\u00A0\d:]+$/
// A player's number in full-width brackets, "Temur\u2060（33）", which the window holds to the name before it.
var heldBracketedNumber = /\u2060\uFF08\d{1,6}\uFF09/
// What parts a title's name from its figure, in the order that they are looked for: a dash, as in "Alliances - Now
// Playing 12" or a language's "Allianzen – Im Spiel: 12", or else the colon of a language that labels the figure, as
// in "活跃联盟: 12". The dim line takes the figure's piece whichever a language writes, so that the name alone stays on
// the title's line.
var titlePartings = [/[ \u00A0][-\u2013\u2014][ \u00A0]/g, /[ \u00A0]?[:\uFF1A][ \u00A0]?/g]
// The mark that starts a list's item, "•" or a "*" and a blank. The direction marks that a drawn line may start with
// stay with the item's words, after its mark.
var itemStart = /^([\u200E\u200F\u202A-\u202E\u2066-\u2069]*)(\u2022)[ \u00A0]*|^([\u200E\u200F\u202A-\u202E\u2066-\u2069]*)(\*)[ \u00A0]+/
// Where a label of a grid of facts may break: at a blank, and between any two characters of Chinese or Thai.
var labelWordBreaks = /[ \n\u0E00-\u0E7F\u2E80-\u9FFF\uF900-\uFAFF\uFF00-\uFFEF]/
// Where a value of such a grid may break: there too, and at a space that the window holds only while the line has room.
var valueWordBreaks = /[ \n\u00A0\u0E00-\u0E7F\u2E80-\u9FFF\uF900-\uFAFF\uFF00-\uFFEF]/
// A date and the time of its day, held together: "12/22/2026 11:12:59 PM", or a language's "22.12.2026 23:12:59".
var datedValue = /\d[\/.-]\d{1,4}\u00A0\d{1,2}:\d\d/
