/*
 * Turns the text of a map file into MapRecords and back, and lists the folder of maps. Reading and
 * writing walk the same table of sections, where a key is the section's prefix and an index
 * counted from 0. Reading collects the records, drops surplus tiles and then has FindFault check
 * the rest, so a caller gets a whole map or nothing. Writing makes no such checks.
 */
#include "board/map_records.h"

#include "board/board_metrics.h"
#include "board/record.h"
#include "platform/hex/hex_grid.h"
#include "platform/log.h"
#include "platform/store/data_folder.h"
#include "platform/store/key_value_file.h"

namespace {

// The two optional fields are positions within a record, counted from 0; one left empty means that
// FindFault does not check it for this section.
struct Section {
    const char* prefix;
    std::vector<std::string> MapRecords::*records;
    std::optional<size_t> cellField;
    std::optional<size_t> ownerField;
};

// These positions follow the order in which the records are joined. SpawnerPoint, for one, writes
// its cell first and its owner sixth, hence 0 and 5, and a change there has to be repeated here.
constexpr Section kSections[] = {
    {"tile", &MapRecords::allMapCellsSaveFormat, std::nullopt, 21},
    {"location", &MapRecords::allLocationsSaveFormat, 0, 2},
    {"playerStartPos", &MapRecords::allPlayerStartPosSaveFormat, 0, std::nullopt},
    {"units", &MapRecords::allUnitsSaveFormat, 0, 2},
    {"spawners", &MapRecords::allSpawnersInSaveFormat, 0, 5},
};

// Three times the units that the largest board has room for. Every record becomes objects many times its own size.
constexpr size_t kMostRecords = 10'000;

std::string KeyOf(const Section& section, size_t index) { return section.prefix + std::to_string(index); }

// A field that is absent or no integer passes, because RecordReader::Read then leaves its target
// as it was.
bool IsOutside(std::optional<int> value, int last) { return value && (*value < 0 || *value > last); }

// Empty when there is none. A game has eight player slots and a board the cells of its side: a number beyond them
// would be read as a slot or a cell that does not exist.
std::string FindFault(const MapRecords& map) {
    // This comes first because the cell count below, and every check built on it, needs a valid
    // width.
    if (map.mapWidth < 1 || map.mapWidth > kMaxMapWidth) return "mapWidth is missing or outside 1 to 20";
    if (IsOutside(map.numberOfPlayers, kMaxPlayers)) return "numberOfPlayers is outside 0 to 8";
    const int cellCount = HexGrid::CellCount(map.mapWidth);
    if (std::ssize(map.allMapCellsSaveFormat) < cellCount) return "it has fewer tile records than cells";
    for (const Section& section : kSections) {
        const std::vector<std::string>& records = map.*section.records;
        if (records.size() > kMostRecords) return std::string("it has too many records of ") + section.prefix;
        for (size_t i = 0; i < records.size(); ++i) {
            const RecordReader record(records[i]);
            // Cells count from 0: on a board of 100 cells, 99 passes and 100 is refused.
            if (section.cellField && IsOutside(record.Int(*section.cellField), cellCount - 1)) {
                return KeyOf(section, i) + " names a cell that does not exist";
            }
            if (section.ownerField && IsOutside(record.Int(*section.ownerField), kMaxPlayers)) {
                return KeyOf(section, i) + " names an owner outside 0 to 8";
            }
        }
    }
    return {};
}

}  // namespace

std::optional<MapRecords> ReadMapRecords(const DataFolder& data, const std::string& path) {
    const auto refuse = [&](const std::string& reason) {
        LogError("Refusing the map " + path + ": " + reason);
        return std::nullopt;
    };
    const std::optional<std::string> text = data.Read(path);
    if (!text) return refuse("it cannot be read");
    const std::optional<KeyValueFile> file = KeyValueFile::Parse(*text);
    if (!file) return refuse("it does not parse");

    MapRecords map{file->Get<int>("mapWidth").value_or(0), file->Get<int>("numberOfPlayers")};
    // A missing key is allowed and leaves the count empty, but a key that is there and gives no
    // integer refuses the map.
    if (file->Has("numberOfPlayers") && !map.numberOfPlayers) return refuse("numberOfPlayers is outside 0 to 8");
    for (const Section& section : kSections) {
        std::vector<std::string>& records = map.*section.records;
        // The size is also the next index, so a gap ends the section: with tile0, tile1 and tile3,
        // only the first two are read.
        while (auto record = file->Get<std::string>(KeyOf(section, records.size())))
            records.push_back(std::move(*record));
    }
    // The width is still unchecked here, hence the clamp; a width out of range is refused by
    // FindFault just below.
    const auto cellCount = static_cast<size_t>(HexGrid::CellCount(std::clamp(map.mapWidth, 0, kMaxMapWidth)));
    if (map.allMapCellsSaveFormat.size() > cellCount) map.allMapCellsSaveFormat.resize(cellCount);
    if (const std::string fault = FindFault(map); !fault.empty()) return refuse(fault);
    return map;
}

bool WriteMapRecords(DataFolder& data, const std::string& path, const MapRecords& map) {
    KeyValueFile file;
    file.Set("mapWidth", map.mapWidth);
    for (const Section& section : kSections) {
        const std::vector<std::string>& records = map.*section.records;
        for (size_t i = 0; i < records.size(); ++i) file.Set(KeyOf(section, i), records[i]);
    }
    // An empty count is written as 0, so it reads back as 0 and no longer as missing.
    file.Set("numberOfPlayers", map.numberOfPlayers.value_or(0));
    return data.Write(path, file.Serialize());
}

std::vector<std::string> ListMapFiles(DataFolder& data) {
    for (const std::string& name : data.ListFiles("Maps")) {
        // One dot is a normal name: "a.txt" stays and "a.b.txt" is deleted, so no map may be saved
        // under a name with a dot of its own.
        if (std::ranges::count(name, '.') >= 2) data.Delete("Maps/" + name);
    }
    return data.ListFiles("Maps");
}
