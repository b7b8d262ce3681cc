#include "Vexmoor_Editor/editor/levels/LevelSheets.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"

#include <fmt/format.h>

#include <algorithm>

namespace vxm {

void MoveLevelSheet::present(QWidget* origin, const LevelMoveRequest& request, const std::function<Int()>& levelCount,
                             std::function<void(Int)> move)
{
    auto& sheet = ui::Sheet::create(origin, {.title = "Move Level", .width = 340});
    auto& position = sheet.keep(request.position);
    // The steps stop at the ends; the field takes any number, for the move to clamp.
    const auto step = [&position, levelCount](Int by) { position = std::clamp<Int>(position + by, 1, levelCount()); };
    const ui::View stepper =
        ui::row({ui::iconButton("minus", "Decrease Position", [step] { step(-1); }).enabledIf([&position] {
                     return position > 1;
                 }),
                 ui::iconButton("plus", "Increase Position", [step] { step(1); }).enabledIf([&position, levelCount] {
                     return position < levelCount();
                 })},
                {.spacing = 0});

    sheet.heading("Move Level", fmt::format("Level {}", request.levelNumber));
    ui::Form& form = sheet.form();
    form.section();
    form.integer("Position", ui::binding(position))
        .accessory(ui::label([levelCount] { return fmt::format("of {}", levelCount()); }, ui::TextRole::body,
                             ui::Tone::secondary))
        .accessory(stepper);
    sheet.confirmIf(
        "Move", [&position, original = request.position] { return position != original; },
        [&position, move = std::move(move)] { move(position); });
    sheet.present();
}

}  // namespace vxm
