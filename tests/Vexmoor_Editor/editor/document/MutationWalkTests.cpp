#include "Platform/base/Files.h"
#include "Platform/base/Random.h"
#include "VXMMapCore/codec/ManifestCodec.h"
#include "VXMMapCore/validation/MapValidation.h"
#include "Vexmoor_Editor/editor/document/DocumentHistory.h"
#include "Vexmoor_Editor/editor/document/EditorDiagnosticsEvaluator.h"
#include "tests/Vexmoor_Editor/editor/document/DocumentFixture.h"

namespace vxm::test {
namespace {

using namespace testing;
using Mutation = std::function<void(VexmoorMapDocument&)>;

/// Draws arguments that fit the document most of the time.
class Dice {
public:
    Dice(std::uint64_t seed, const DocumentHistory& history) : random(seed), history_(history) {}

    const VXMMap& map() const { return history_.model().campaign(); }
    Uuid level() { return errs() ? Uuid{} : random.pick(map().levels).id; }
    Int small() { return random.integer(0, 10); }
    MapCell cell() { return {random.integer(-1, 8), random.integer(-1, 5)}; }
    std::string name() { return errs() ? " " : fmt::format("Name {}", random.next(30)); }
    std::string message() { return errs() ? "戦車" : name(); }
    WADImagePath imagePath() { return random.pick(history_.model().wad().imagePaths()); }
    std::string file() { return random.pick(history_.model().wad().assetFiles()).first; }
    Identifier tile() { return id(map().tiles); }
    Identifier mob() { return id(map().mobs); }
    Identifier powerup() { return id(map().powerups); }
    Identifier persona() { return id(map().personas); }
    Identifier sound() { return id(map().soundEffects); }

    MapEditingTool tool()
    {
        using Tool = MapEditingTool;
        return random.pick(std::array{Tool::start(), Tool::exit(), Tool::breachPanel(), Tool::flag(),
                                      Tool::tile(tile()), Tool::tile(tile()), Tool::key(tile()), Tool::mob(mob()),
                                      Tool::powerup(powerup())});
    }

    Cells stroke()
    {
        Cells cells{cell()};
        while (random.chance(0.6))
            cells.push_back({cells.back().x + random.integer(0, 1), cells.back().y + random.chance(0.2)});
        return cells;
    }

    MapTrigger trigger()
    {
        const Cells cells = stroke();
        return {{0, random.next(4)},
                {cells.begin(), cells.end()},
                random.chance(0.5) ? MapTriggerAction::managerMessage(message())
                                   : MapTriggerAction::enemySpawns({{mob(), cell()}})};
    }

    RandomGenerator random;

private:
    bool errs() { return random.chance(0.1); }

    template <class Definition>
    Identifier id(const SharedList<Definition>& definitions)
    {
        return definitions.empty() || errs() ? Identifier("ghost") : random.pick(definitions).id;
    }

    const DocumentHistory& history_;
};

std::vector<Mutation> levelMutations(Dice& dice)
{
    const auto onFirstTrigger = [&](auto mutate) {
        return [&, mutate](VexmoorMapDocument& d) {
            if (const MapLevel level = dice.random.pick(d.campaign().levels); !level.triggers.empty())
                mutate(d, level.triggers.front(), level.id);
        };
    };
    return {
        [&](auto& d) { edits::applyTool(d, dice.cell(), dice.tool(), dice.level()); },
        [&](auto& d) { edits::paint(d, dice.stroke(), dice.tool(), dice.level()); },
        [&](auto& d) { edits::paintRectangle(d, dice.cell(), dice.cell(), dice.tool(), dice.level()); },
        [&](auto& d) { edits::fill(d, dice.cell(), dice.tool(), dice.level()); },
        [&](auto& d) { edits::erase(d, dice.stroke(), dice.tool(), dice.level()); },
        [&](auto& d) { edits::universalErase(d, dice.stroke(), dice.level()); },
        [&](auto& d) {
            d.campaign().levels.size() < 4 ? (void)edits::duplicateLevel(d, dice.level())
                                           : edits::removeLevel(d, dice.level());
        },
        [&](auto& d) { edits::moveLevels(d, {dice.random.next(4)}, dice.random.next(5)); },
        [&](auto& d) {
            const LevelResizeAnchor anchor = dice.random.pick(allCases<LevelResizeAnchor>());
            edits::resizeLevel(d, dice.level(), dice.small(), dice.small(), anchor);
        },
        [&](auto& d) { edits::setParTime(d, dice.small(), dice.level()); },
        [&](auto& d) { edits::setFloorImage(d, dice.imagePath(), dice.level()); },
        [&](auto& d) { edits::setOnLevelStartManagerMessage(d, dice.message(), dice.level()); },
        [&](auto& d) { edits::addTrigger(d, dice.trigger(), dice.level(), dice.map()); },
        onFirstTrigger([&](auto& d, auto& old, Uuid level) { edits::replaceTrigger(d, old, dice.trigger(), level); }),
        onFirstTrigger([&](auto& d, auto& old, Uuid level) { edits::removeTrigger(d, old, level); }),
    };
}

std::vector<Mutation> campaignMutations(Dice& dice)
{
    return {
        [&](auto& d) { edits::addAutotile(d, dice.imagePath(), dice.name(), dice.small() > 3, dice.small() > 7); },
        [&](auto& d) { edits::replaceKeyWall(d, dice.tile(), dice.imagePath(), dice.name(), true); },
        [&](auto& d) {
            edits::replaceTile(d, {dice.tile(), dice.name(), dice.imagePath(), {}, dice.small() > 5, false});
        },
        [&](auto& d) { edits::duplicateTile(d, dice.tile()); },
        [&](auto& d) { edits::removeTile(d, dice.tile()); },
        [&](auto& d) { edits::replaceTileReferences(d, dice.tile(), dice.tile()); },
        [&](auto& d) {
            const MapMobDefinitionConfiguration combat{MapMobArchetype::Kind::mobile, dice.small(), 8, 1, 5, 0.5};
            edits::addMob(d, dice.imagePath(), dice.name(), {.personaID = dice.persona(), .configuration = combat});
        },
        [&](auto& d) { edits::removeMob(d, dice.mob()); },
        [&](auto& d) { edits::replaceMobReferences(d, dice.mob(), dice.mob()); },
        [&](auto& d) { edits::duplicatePersona(d, dice.persona()); },
        [&](auto& d) { edits::removePersona(d, dice.persona()); },
        [&](auto& d) {
            const MapPowerupEffect effect{dice.random.pick(allCases<MapPowerupEffect::Kind>()), dice.small()};
            edits::updatePowerup(d, dice.powerup(), dice.imagePath(), dice.name(), {.effect = effect});
        },
        [&](auto& d) { edits::duplicatePowerup(d, dice.powerup()); },
        [&](auto& d) { edits::removePowerup(d, dice.powerup()); },
        [&](auto& d) { edits::replacePowerupReferences(d, dice.powerup(), dice.powerup()); },
        [&](auto& d) { edits::addSoundEffect(d, dice.name(), dice.map().soundEffects[0].asset, {}); },
        [&](auto& d) { edits::setMobSound(d, dice.sound(), MobSoundRole::hit, dice.mob()); },
        [&](auto& d) { edits::removeSoundEffect(d, dice.sound()); },
        [&](auto& d) { edits::setGameplayConfiguration(d, {dice.imagePath()}); },
        [&](auto& d) {
            const std::string name = dice.small() > 5 ? dice.imagePath().leafName() : dice.name() + ".png";
            edits::importWADAssets(d, {{{WADAssetCategory::images, name, solidPng(64, dice.small() > 5 ? 64 : 16)}}});
        },
        [&](auto& d) { edits::removeWADAsset(d, dice.file()); },
        [&](auto& d) {
            const std::string path = dice.file();
            edits::renameWADAsset(d, path, fmt::format("{}.{}", dice.name(), pathExtension(path)));
        },
    };
}

/// Checks the document against a campaign decoded from its manifest, of which no cache has seen any part.
void expectSameVerdictsFromScratch(const VexmoorMapDocument& document, const std::string& manifest)
{
    const VXMMap fresh = decodeManifest(manifest);
    ASSERT_TRUE(fresh == document.campaign());
    ResolvedMapImages images;
    ASSERT_EQ(errorText([&] { images = validateForGameplay(fresh, document.wad()); }), "");
    EXPECT_TRUE(images == document.imageAssets());
    EXPECT_TRUE(EditorDiagnosticsEvaluator::diagnostics(document.wad().replacingCampaign(fresh), images) ==
                EditorDiagnosticsEvaluator::diagnostics(document.wad(), document.imageAssets()));
}

class MutationWalk : public DocumentFixture, public WithParamInterface<std::uint64_t> {};

TEST_P(MutationWalk, KeepsTheDocumentSoundAndItsPastUntouched)
{
    constexpr int stepCount = 1500;
    constexpr int stepsBetweenSaves = 500;
    DocumentHistory history(document);
    Dice dice(GetParam(), history);
    const std::array mutationGroups{levelMutations(dice), campaignMutations(dice)};
    const TemporaryDirectory folder;

    // The bytes of each state, taken when it was current.
    std::vector<PackageFiles> past{document.wad().tree().files};
    int refusalCount = 0;
    for (int step = 1; step <= stepCount && !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        const Mutation& mutate = dice.random.pick(mutationGroups[dice.random.chance(0.35)]);
        if (!errorText([&] { mutate(document); }).empty()) {
            ++refusalCount;
            EXPECT_TRUE(document.wad().tree().files == past.back());
        }
        if (history.updateModel(document))
            past.push_back(document.wad().tree().files);
        expectSameVerdictsFromScratch(document, encodeManifest(campaign()));

        if (step % stepsBetweenSaves == 0) {
            document.validateForSaving();
            document.wad().write(folder.path() / "Walk.vxmwad");
            EXPECT_TRUE(VexmoorMapDocument(VXMWAD::read(folder.path() / "Walk.vxmwad")) == document);
        }
    }
    EXPECT_GT(refusalCount, stepCount / 5);
    EXPECT_GT(past.size(), stepCount / 5);

    for (; !past.empty(); past.pop_back(), history.undo())
        ASSERT_TRUE(history.model().wad().tree().files == past.back()) << "state " << past.size();
    EXPECT_FALSE(history.isEdited());
}

INSTANTIATE_TEST_SUITE_P(Seeds, MutationWalk, Values(1, 2, 3));

}  // namespace
}  // namespace vxm::test
