#include "Vexmoor_Editor/editor/assets/WADAssetInfoView.h"

#include "Platform/base/Text.h"
#include "Vexmoor_Editor/editor/assets/WADAssetTexts.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "Vexmoor_Editor/editor/widgets/core/Images.h"

namespace vxm {
namespace {

constexpr int previewSide = 64;

ui::Row referenceRow(const WADAssetReference& reference)
{
    ui::Row row{.title = reference.title, .subtitle = reference.detail, .symbol = reference.systemImage};
    if (reference.destination)
        row.accessories.push_back({.symbol = "arrow.right.circle"});
    else
        row.isInert = true;
    return row;
}

}  // namespace

WADAssetInfoView::WADAssetInfoView(WADAssetsPanelState& state, const WADAssetNavigatorItem& item,
                                   WADAssetThumbnails& thumbnails, Navigate navigate)
    : state_(state), thumbnails_(thumbnails), navigate_(std::move(navigate)), shown_(item)
{
    // The popover may still be in sight for a moment after the state has let its item go.
    ui::onRefresh(this, [this] {
        if (const auto& item = state_.infoItem()) {
            shown_ = *item;
            groups_ = groupedReferences(state_.infoReferences());
        }
    });
    const ui::View unused =
        ui::emptyState(ui::EmptyState{"Not Used", "checkmark.circle", "This file has no map or runtime references."})
            .visibleIf([this] { return groups_.count() == 0; });
    const ui::View body = references().visibleIf([this] { return groups_.count() > 0; });
    ui::setContent(this, ui::column({header(), ui::divider(), unused.grow(), body.grow()}, {.spacing = 0}));
    setFixedSize(size);
}

ui::View WADAssetInfoView::header()
{
    const auto item = [this]() -> const WADAssetNavigatorItem& { return shown_; };
    const auto isImage = [item] { return item().asset.category == WADAssetCategory::images; };
    const auto image = [this, item] {
        const std::optional<Bytes> data = state_.fileData(item().asset.path);
        return data ? ui::toQImage(thumbnails_.thumbnail(*data)) : QImage();
    };
    const ui::View picture = ui::spriteWell(image, previewSide, "photo.on.rectangle").visibleIf(isImage);
    const ui::View symbol = ui::spriteWell(QImage(), previewSide, "textformat").visibleIf([item] {
        return item().asset.category == WADAssetCategory::fonts;
    });
    const ui::View note = ui::spriteWell(QImage(), previewSide, "music.note").visibleIf([item] {
        return item().asset.category == WADAssetCategory::music;
    });
    const ui::View wave = ui::spriteWell(QImage(), previewSide, "waveform").visibleIf([item] {
        return item().asset.category == WADAssetCategory::soundEffects;
    });

    const ui::View name = ui::paragraph([item] { return item().asset.name; }, ui::TextRole::title3);
    const ui::View path = ui::label([item] { return item().asset.path; }, ui::TextRole::caption, ui::Tone::secondary);
    const ui::View kind = ui::label([item] { return fileKindLine(item()); }, ui::TextRole::caption,
                                    [item] { return item().isPresent ? ui::Tone::secondary : ui::Tone::warning; });
    const ui::View summary = ui::label([this, item] { return usageSummary(item(), groups_.count()); },
                                       ui::TextRole::caption, ui::Tone::secondary);
    const ui::View texts = ui::column({name, path, kind, summary, ui::spacer()}, {.spacing = 5});
    return ui::row({ui::column({picture, symbol, note, wave, ui::spacer()}, {.spacing = 0}), texts.grow()},
                   {.spacing = 14, .margins = ui::inset(ui::metrics::margin)});
}

ui::View WADAssetInfoView::references()
{
    const auto section = [this](const std::string& title, const std::vector<WADAssetReference>& group) {
        ui::RowSection section;
        section.title = text::uppercased(title);
        section.count = group.size();
        section.row = [&group](std::size_t index) { return referenceRow(group[index]); };
        section.activate = [this, &group](std::size_t index) {
            if (const auto& usage = group[index].destination)
                navigate(*usage);
        };
        return section;
    };
    auto* list = new ui::RowList(ui::RowStyle::twoLines, [this, section] {
        std::vector<ui::RowSection> sections;
        for (const auto& [title, group] :
             {std::pair{"Runtime", &groups_.runtime}, {"Library", &groups_.library}, {"Levels", &groups_.levels}}) {
            if (!group->empty())
                sections.push_back(section(title, *group));
        }
        return sections;
    });
    list->setSurface(ui::Surface::window);
    return ui::View(list).accessibleName("Uses");
}

void WADAssetInfoView::navigate(const MapAssetUsage& usage)
{
    // The row that holds `usage` may be rebuilt while the window navigates.
    const MapAssetUsage chosen = usage;  // NOLINT(performance-unnecessary-copy-initialization)
    navigate_(chosen);
    state_.closeInfo();
}

}  // namespace vxm
