/*
 * Damages the texts of maps, settings and languages in ways that mostly leave their line structure
 * whole. Each of the three public functions hands Mutate a change of its own, which Mutate applies
 * a few times to the list of lines before it joins them again. Changes find a line by a word in
 * it, and those to map records go on to single fields between semicolons. All choices come from
 * the caller's dice, so the same text and the same state of the dice give the same damage.
 */
#include "soak/mutation.h"

#include <array>

#include "platform/dice.h"
#include "platform/numbers.h"

namespace {

using Pieces = std::vector<std::string>;

constexpr const char* kOddFields[] = {"2147483647", "-2147483648", "2147483646", "4294967296", "100000", "-100000",
                                      "-1",         "0",           "True",       "False",      "",       " 7 ",
                                      "1e9",        "x",           "m1",         "m2"};

// These go into the file as they are, without quotes around them, so an entry that is to be read
// as a string brings its own.
constexpr const char* kOddValues[] = {"2147483647",
                                      "-2147483648",
                                      "18446744073709551616",
                                      "3e38",
                                      "-3e38",
                                      "1e999",
                                      "1e-40",
                                      "0.5",
                                      "-1",
                                      "0",
                                      "1",
                                      "2",
                                      "3",
                                      "9",
                                      "21",
                                      "true",
                                      "false",
                                      "null",
                                      "[]",
                                      "{}",
                                      R"("")",
                                      R"("7")",
                                      R"("3;11;;x;-1;28;2147483647")"};

// The doubled backslashes put the escapes themselves into the file. Only its reader turns them
// into characters, so the quoted value stays on its line.
constexpr const char* kOddWords[] = {"",       "\\n\\n\\n", "\\u0000", "\\ud83d\\ude00", "\\u202e", "\\u0301",
                                     "\\t\\r", "{0}",       "%s%n",    "、。」",         " ",       "W"};

// The pieces are copies, so a line can be overwritten while its pieces are still in use.
Pieces Cut(std::string_view text, char separator) {
    const std::vector<std::string_view> pieces = Split(text, separator);
    return {pieces.begin(), pieces.end()};
}

// Undoes Cut, empty pieces included: "a;;b" is three pieces and comes back the same. No pieces
// give an empty text.
std::string Join(const Pieces& pieces, char separator) {
    std::string text;
    for (const std::string& piece : pieces) text.append(piece).push_back(separator);
    if (!text.empty()) text.pop_back();
    return text;
}

int PlaceIn(const auto& list, Dice& dice) { return dice.Range(0, static_cast<int>(std::size(list))); }

void DamageBytes(std::string& text, Dice& dice) {
    const size_t at = PlaceIn(text, dice);
    switch (dice.Range(0, 5)) {
        case 0: text.resize(at); break;
        case 1: text[at] = static_cast<char>(dice.Range(0, 256)); break;
        case 2: text.erase(at, dice.Range(1, 200)); break;
        case 3: text.insert(at, text.substr(PlaceIn(text, dice), dice.Range(1, 200))); break;
        // Up to 99,999 of one character in a row: a bracket nests far deeper than in a real file,
        // and a digit makes a huge number.
        default: text.insert(at, dice.Range(1, 100'000), dice.RandomItem(std::string_view("[{9;\"\\"))); break;
    }
}

// Changes some lines between the braces and, now and then, the bytes as well.
template <class Change>
std::string Mutate(const std::string& text, Dice& dice, Change change) {
    Pieces lines = Cut(text, '\n');
    // All changes work on the same list, so a later one can hit a line that an earlier one added.
    // Bytes are damaged last, because the changes need lines and quotes to find their way.
    for (int changes = dice.RandomItem(std::array{1, 2, 4, 12, 40}); changes > 0; --changes) change(lines);
    std::string mutated = Join(lines, '\n');
    if (dice.Range(0, 8) == 0) DamageBytes(mutated, dice);
    return mutated;
}

// Those of its lines that have the word in them; null when there is none.
std::string* AnyLineWith(Pieces& lines, std::string_view word, Dice& dice) {
    // The result points into the list itself and does not outlast an insertion such as
    // AddRecord's, so callers use it at once.
    std::vector<std::string*> found;
    for (std::string& line : lines) {
        if (line.find(word) != line.npos) found.push_back(&line);
    }
    return found.empty() ? nullptr : dice.RandomItem(found);
}

void ReplaceValue(std::string* line, Dice& dice) {
    if (!line) return;
    *line = line->substr(0, line->find(':') + 2) + dice.RandomItem(kOddValues) + (line->ends_with(',') ? "," : "");
}

// Mostly with a value of the field's own kind.
void ChangeField(std::string& field, Dice& dice) {
    if (dice.Range(0, 3) == 0) {
        field = dice.RandomItem(kOddFields);
    } else if (field == "True" || field == "False") {
        field = field == "True" ? "False" : "True";
    } else {
        // The three limits are equally likely, so low numbers come up far more often than those
        // near 45.
        field = std::to_string(dice.Range(0, dice.RandomItem(std::array{3, 9, 46})));
    }
}

void ChangeRecord(std::string* line, Dice& dice) {
    if (!line) return;
    Pieces quoted = Cut(*line, '"');  // the key is the second piece and the record the fourth
    // The line "units0": "3;1", gives five pieces: nothing, units0, the colon, 3;1 and the comma.
    // A line with fewer holds no quoted record and stays as it is.
    if (quoted.size() < 5) return;
    Pieces fields = Cut(quoted[3], ';');
    if (dice.Range(0, 10) == 0) {
        // Leaves 0 to 59 fields: a long record loses its end, a short one is filled up with a
        // single odd value.
        fields.resize(dice.Range(0, 60), dice.RandomItem(kOddFields));
    } else {
        ChangeField(fields[PlaceIn(fields, dice)], dice);
    }
    quoted[3] = Join(fields, ';');
    *line = Join(quoted, '"');
}

// Of any id, crowded into a few cells, and often riding in something that is no transport or is not there at all.
std::string OddUnit(Dice& dice) {
    Pieces fields =
        Cut("0;0;1;2;1;3;3;1;40;40;9;9;9;9;False;False;0;0;0;0;0;0;7;7;7;7;7;2;1;False;;0;1;False;False;"
            "0;0;m1;False;0;False;False;False;0;False",
            ';');
    // Places in the list above, counted from 0, so a field put in or taken out there shifts those
    // after it. The empty one between two semicolons is 30.
    constexpr size_t kCell = 0, kId = 1, kOwner = 2, kClass = 27, kRides = 29, kRidesIn = 30, kOwnName = 37;
    constexpr std::array<size_t, 3> kCarries{14, 33, 34};
    // Gives only twelve cells, from 0 to 3 * 7 + 2 = 23, so that units often land on each other.
    fields[kCell] = std::to_string(dice.Range(0, 4) * 7 + dice.Range(0, 3));
    fields[kId] = std::to_string(dice.Range(-1, 46));
    fields[kOwner] = std::to_string(dice.Range(0, 4));
    fields[kClass] = std::to_string(dice.Range(0, 5));
    fields[kRides] = dice.Range(0, 4) == 0 ? "True" : "False";
    // Both names come from m0 to m4, so units can share a name, ride in themselves or name a
    // carrier that does not exist.
    for (const size_t name : {kRidesIn, kOwnName}) fields[name] = "m" + std::to_string(dice.Range(0, 5));
    if (dice.Range(0, 3) == 0) fields[dice.RandomItem(kCarries)] = "True";
    for (int changes = dice.Range(0, 4); changes > 0; --changes) ChangeField(fields[PlaceIn(fields, dice)], dice);
    return Join(fields, ';');
}

void AddRecord(Pieces& lines, const std::string& prefix, const std::string& record) {
    // Records are numbered from 0, so the count is the next free number: after units0 to units2
    // comes units3. When a line between them has been emptied, the number can be one that is
    // already taken.
    const auto count = std::ranges::count_if(lines, [&](auto& line) { return line.starts_with('"' + prefix); });
    // The new line goes right below the opening brace, where a comma after it fits because other
    // entries follow.
    lines.insert(lines.begin() + 1, '"' + prefix + std::to_string(count) + "\": \"" + record + "\",");
}

std::string SmallNumbers(int count, Dice& dice) {
    Pieces fields{std::to_string(dice.Range(0, 30))};
    while (std::ssize(fields) < count) fields.push_back(std::to_string(dice.Range(0, 5)));
    return Join(fields, ';');
}

}  // namespace

std::string MutateMap(const std::string& text, Dice& dice) {
    constexpr const char* kSections[] = {"tile", "location", "playerStartPos", "units", "units", "spawners"};
    return Mutate(text, dice, [&](Pieces& lines) {
        const int roll = dice.Range(0, 100);
        if (roll < 50) return ChangeRecord(AnyLineWith(lines, dice.RandomItem(kSections), dice), dice);
        if (roll < 85) return AddRecord(lines, "units", OddUnit(dice));
        if (roll < 90) return AddRecord(lines, "spawners", SmallNumbers(8, dice));
        if (roll < 94) return AddRecord(lines, "location", SmallNumbers(5, dice));
        if (roll < 96) return AddRecord(lines, "playerStartPos", SmallNumbers(3, dice));
        // A roll of 97 takes the width and 96 one of the counts, which then no longer agrees with
        // the records.
        if (roll < 98) return ReplaceValue(AnyLineWith(lines, roll % 2 ? "mapWidth" : "numberOf", dice), dice);
        if (std::string* line = AnyLineWith(lines, dice.RandomItem(kSections), dice)) line->clear();
    });
}

std::string MutateSettings(const std::string& text, Dice& dice) {
    return Mutate(text, dice, [&](Pieces& lines) { ReplaceValue(AnyLineWith(lines, ":", dice), dice); });
}

std::string MutateTexts(const std::string& text, Dice& dice) {
    return Mutate(text, dice, [&](Pieces& lines) {
        const std::string field = dice.Range(0, 20) == 0 ? "\"key\": \"" : "\"value\": \"";
        std::string* line = AnyLineWith(lines, field, dice);
        if (!line) return;
        const size_t start = line->find(field) + field.size();
        const char* word = dice.RandomItem(kOddWords);
        // The words go in right after the opening quote, up to 300 of them, and the old text stays
        // behind them.
        for (int times = dice.RandomItem(std::array{1, 3, 300}); times > 0; --times) line->insert(start, word);
    });
}
