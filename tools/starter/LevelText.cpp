#include "tools/starter/LevelText.h"

#include "Platform/base/Random.h"
#include "Platform/base/Text.h"
#include "tools/starter/SourceText.h"

#include <fmt/format.h>

namespace vxm::starter {
namespace {

using Words = std::vector<std::string_view>;

MapFacing parseFacing(std::string_view word)
{
    if (const auto facing = fromRawValue<MapFacing>(word))
        return *facing;
    throw SourceError("Unknown facing", word);
}

template <class Path>
Path parsePath(std::string_view name)
{
    if (!Path::isValidLeafName(name))
        throw SourceError("Not a file name of the right kind", name);
    return Path::fromLeafName(name);
}

/// Joins the lines of each paragraph, because the game wraps text for itself.
std::string unwrapped(std::string_view body)
{
    const std::string wrapped = text::trimmed(body);
    std::string joined = wrapped;
    for (std::size_t index = 1; index + 1 < wrapped.size(); ++index) {
        if (wrapped[index] == '\n' && wrapped[index - 1] != '\n' && wrapped[index + 1] != '\n')
            joined[index] = ' ';
    }
    return joined;
}

/// Builds one level from its text.
class LevelReader {
public:
    explicit LevelReader(std::string_view text) : source_(text)
    {
        addLegend(SourceText(sourceFile("legend.txt")).at("legend"));
        if (const Section* own = source_.find("legend"))
            addLegend(*own);
    }

    MapLevel read(RandomGenerator& ids)
    {
        level_.id = Uuid::random(ids);
        if (const Section* settings = source_.find("level"))
            readSettings(*settings);
        readMap(source_.at("map"));
        for (auto& [name, trigger] : triggers_)
            level_.triggers.edit().push_back({Uuid::random(ids), trigger.cells, action(name, trigger.spawns)});
        level_.onLevelStartManagerMessage = prose("start message");
        level_.briefingText = prose("briefing");
        return level_;
    }

private:
    struct Trigger {
        std::set<MapCell> cells;
        std::vector<MapTriggerSpawn> spawns;
    };

    void addLegend(const Section& section)
    {
        for (const std::string_view line : section.lines)
            legend_[line.substr(0, 1)] = text::split(line.substr(1), ',');
    }

    void readSettings(const Section& settings)
    {
        level_.parTime = number(settings.setting("par"));
        level_.survivorCount = integer(settings.setting("survivors"));
        level_.floorImagePath = parsePath<WADImagePath>(settings.setting("floor"));
        level_.idleMusicPath = parsePath<WADMusicPath>(settings.setting("idle"));
        level_.fightMusicPath = parsePath<WADMusicPath>(settings.setting("fight"));
    }

    void readMap(const Section& map)
    {
        level_.height = std::ssize(map.lines);
        level_.width = map.lines.empty() ? 0 : std::ssize(map.lines.front());
        for (Int y = 0; y < level_.height; ++y) {
            const std::string_view row = map.lines[y];
            if (std::ssize(row) != level_.width)
                throw SourceError("Row of another width", row);
            for (Int x = 0; x < level_.width; ++x) {
                for (const std::string_view thing : named(legend_, row.substr(x, 1), "glyph"))
                    place(thing, {x, y});
            }
        }
    }

    void place(std::string_view thing, MapCell cell)
    {
        const Words word = words(thing);
        const auto is = [&](std::string_view kind, std::size_t detailCount) {
            return word.size() == 1 + detailCount && word[0] == kind;
        };
        if (is("tile", 1))
            level_.placements.edit().push_back({word[1], cell.x, cell.y});
        else if (is("breach", 1))
            level_.placements.edit().push_back({word[1], cell.x, cell.y, MapPlacementRole::breachPanel});
        else if (is("start", 0))
            level_.startCell = cell;
        else if (is("exit", 0))
            level_.exitCell = cell;
        else if (is("flag", 0))
            level_.entities.edit().push_back(MapEntityPlacement::flag(cell));
        else if (is("powerup", 1))
            level_.entities.edit().push_back(MapEntityPlacement::powerup(word[1], cell));
        else if (is("key", 1))
            level_.entities.edit().push_back(MapEntityPlacement::key(word[1], cell));
        else if (is("mob", 2))
            level_.entities.edit().push_back(MapEntityPlacement::mob(word[1], cell, parseFacing(word[2])));
        else if (is("trigger", 1))
            triggers_[word[1]].cells.insert(cell);
        else if (is("spawn", 3))
            triggers_[word[1]].spawns.push_back({word[2], cell, parseFacing(word[3])});
        else if (!word.empty())
            throw SourceError("Unknown legend entry", thing);
    }

    MapTriggerAction action(std::string_view name, const std::vector<MapTriggerSpawn>& spawns) const
    {
        const auto message = prose(fmt::format("message {}", name));
        if (message.has_value() == !spawns.empty())
            throw SourceError("A trigger needs either spawns or a message", name);
        return message ? MapTriggerAction::managerMessage(*message) : MapTriggerAction::enemySpawns(spawns);
    }

    std::optional<std::string> prose(std::string_view sectionName) const
    {
        const Section* section = source_.find(sectionName);
        return section ? std::optional(unwrapped(section->body)) : std::nullopt;
    }

    SourceText source_;
    std::map<std::string_view, Words> legend_;
    std::map<std::string_view, Trigger> triggers_;
    MapLevel level_;
};

}  // namespace

MapLevel parseLevel(std::string_view text, RandomGenerator& ids)
{
    return LevelReader(text).read(ids);
}

}  // namespace vxm::starter
