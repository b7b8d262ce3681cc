#include "Vexmoor_Editor/editor/canvas/MapPointerInput.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace vxm::test {
namespace {

using Mode = MapCanvasInteractionMode;
using Cells = std::vector<MapCell>;
using testing::ElementsAre;

std::string text(const std::optional<MapCell>& cell)
{
    return cell ? fmt::format("{},{}", cell->x, cell->y) : "none";
}

std::string text(const Cells& cells)
{
    std::string joined;
    for (const MapCell cell : cells)
        joined += (joined.empty() ? "" : " ") + text(std::optional(cell));
    return joined;
}

/// Writes each callback down as a line, in the order they come.
struct Recorder {
    Recorder()
    {
        MapPointerInputCallbacks& on = input.callbacks;
        on.onEyedrop = [this](MapCell cell) { log("eyedrop " + text(std::optional(cell))); };
        on.onSelect = [this](MapCell cell) { log("select " + text(std::optional(cell))); };
        on.onFill = [this](MapCell cell) { log("fill " + text(std::optional(cell))); };
        on.onRectanglePreview = [this](auto start, auto end) { log("preview " + text(start) + " " + text(end)); };
        on.onRectangleCommit = [this](MapCell start, MapCell end) {
            log("rectangle " + text(std::optional(start)) + " " + text(std::optional(end)));
        };
        on.onStrokeBegan = [this](auto, const Cells& cells) { log("began " + text(cells)); };
        on.onStrokeUpdated = [this](auto, const Cells& cells) { log("updated " + text(cells)); };
        on.onStrokeCommitted = [this](MapCanvasStrokeKind kind, const Cells& cells) {
            log(fmt::format("committed{} {}", kind == MapCanvasStrokeKind::universalErase ? " universally" : "",
                            text(cells)));
        };
        on.onStrokeCancelled = [this] { log("cancelled"); };
        on.onHover = [this](auto cell) { log("hover " + text(cell)); };
        on.onInteractionBegan = [this](Mode mode) { log(fmt::format("begin {}", static_cast<int>(mode))); };
        on.onInteractionEnded = [this](Mode mode) { log(fmt::format("end {}", static_cast<int>(mode))); };
    }

    void log(std::string line) { lines.push_back(std::move(line)); }
    std::vector<std::string> take() { return std::exchange(lines, {}); }

    MapPointerInput input;
    std::vector<std::string> lines;
};

TEST(CellsOnLine, JoinsCellsAtEdgesOrCorners)
{
    const std::tuple<MapCell, MapCell, Cells> cases[] = {
        {{0, 0}, {3, 1}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}}, {{0, 0}, {2, 2}, {{0, 0}, {1, 1}, {2, 2}}},
        {{0, 0}, {1, 3}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}}, {{3, 1}, {0, 0}, {{3, 1}, {2, 1}, {1, 0}, {0, 0}}},
        {{2, -1}, {2, 1}, {{2, -1}, {2, 0}, {2, 1}}},       {{5, 5}, {5, 5}, {{5, 5}}},
    };
    for (const auto& [from, to, cells] : cases)
        EXPECT_EQ(cellsOnLine(from, to), cells) << text(cells);
}

TEST(CellAt, FindsTheCellUnderAPointOfTheLevel)
{
    const std::tuple<Point, double, std::optional<MapCell>> cases[] = {
        {{0, 0}, 32, MapCell{0, 0}},   {{31.9, 0}, 32, MapCell{0, 0}}, {{32, 0}, 32, MapCell{1, 0}},
        {{-0.1, 5}, 32, std::nullopt}, {{320, 5}, 32, std::nullopt},   {{319.9, 159.9}, 32, MapCell{9, 4}},
        {{10, 10}, 0, std::nullopt},   {{10, 10}, -8, std::nullopt},
    };
    for (const auto& [point, cellSize, cell] : cases)
        EXPECT_EQ(cellAt(point, cellSize, 10, 5), cell) << point.x << ", " << point.y;
}

TEST(MapPointerInput, AStrokeGathersEachCellOnceInTheOrderReached)
{
    Recorder recorder;
    MapPointerInput& input = recorder.input;
    input.begin(Mode::paint, MapCell{0, 0});
    input.extend(MapCell{3, 1});
    // Back over the stroke, then off the level, and in again elsewhere.
    input.extend(MapCell{2, 1});
    input.extend(MapCell{0, 0});
    input.extend(std::nullopt);
    input.extend(MapCell{3, 3});
    input.finish(true);
    EXPECT_THAT(recorder.take(), ElementsAre("begin 0", "began 0,0", "updated 1,0 2,1 3,1", "updated 1,1 2,2 3,3",
                                             "committed 0,0 1,0 2,1 3,1 1,1 2,2 3,3", "end 0"));
    EXPECT_FALSE(input.isActive());
    EXPECT_TRUE(input.strokeCells().empty());
}

TEST(MapPointerInput, CancellingEndsWithoutCommitting)
{
    Recorder recorder;
    MapPointerInput& input = recorder.input;
    input.begin(Mode::rectangle, MapCell{5, 2});
    input.extend(MapCell{5, 2});
    input.extend(MapCell{3, 4});
    input.finish(false);
    EXPECT_THAT(recorder.take(),
                ElementsAre("begin 5", "preview 5,2 5,2", "preview 5,2 3,4", "preview none none", "end 5"));

    input.begin(Mode::erase, MapCell{1, 1}, MapCanvasStrokeKind::universalErase);
    input.begin(Mode::select, std::nullopt);
    EXPECT_TRUE(input.isActive()) << "A press on no cell leaves the stroke running";
    input.begin(Mode::fill, MapCell{2, 2});
    input.finish(true);
    EXPECT_THAT(recorder.take(),
                ElementsAre("begin 1", "began 1,1", "cancelled", "end 1", "begin 4", "fill 2,2", "end 4"));

    input.begin(Mode::rectangle, MapCell{5, 2});
    input.extend(MapCell{3, 4});
    input.finish(true);
    EXPECT_THAT(recorder.take(), ElementsAre("begin 5", "preview 5,2 5,2", "preview 5,2 3,4", "rectangle 5,2 3,4",
                                             "preview none none", "end 5"));
}

TEST(MapPointerInput, AChangedContextCancelsTheInteraction)
{
    Recorder recorder;
    MapPointerInput& input = recorder.input;
    const Uuid first{1, 1};
    const std::vector<std::optional<Uuid>> contexts{first, first, Uuid{1, 2}, std::nullopt};
    std::vector<bool> cancels;
    for (const auto& context : contexts) {
        input.begin(Mode::paint, MapCell{0, 0});
        recorder.take();
        input.setContextID(context);
        cancels.push_back(!input.isActive());
        input.finish(false);
    }
    EXPECT_THAT(cancels, ElementsAre(true, false, true, true));
}

TEST(MapPointerInput, ACallbackMayStartAnotherInteraction)
{
    Recorder recorder;
    MapPointerInput& input = recorder.input;
    // As when committing a stroke changes the context, which cancels whatever runs.
    input.callbacks.onStrokeCommitted = [&](auto, const Cells& cells) {
        recorder.log("committed " + text(cells));
        input.setContextID(Uuid{3, 3});
        input.begin(Mode::select, MapCell{4, 4});
    };
    input.begin(Mode::paint, MapCell{0, 0});
    input.finish(true);
    EXPECT_THAT(recorder.take(),
                ElementsAre("begin 0", "began 0,0", "committed 0,0", "begin 3", "select 4,4", "end 0"));
    EXPECT_EQ(input.activeMode(), Mode::select);
}

TEST(MapPointerInput, HoverReportsOnlyChanges)
{
    Recorder recorder;
    for (const auto cell : {std::optional(MapCell{1, 1}), std::optional(MapCell{1, 1}), std::optional(MapCell{2, 1}),
                            std::optional<MapCell>(), std::optional<MapCell>()})
        recorder.input.hover(cell);
    EXPECT_THAT(recorder.take(), ElementsAre("hover 1,1", "hover 2,1", "hover none"));
}

}  // namespace
}  // namespace vxm::test
