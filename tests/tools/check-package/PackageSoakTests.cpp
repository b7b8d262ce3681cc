// Damaged packages, made from the starter campaign by a seeded generator, go through everything that opening and
// playing a package runs. Each must end in an `Error` or in success: a stop ends the whole test binary.
//
// VXM_SOAK_ITERATIONS sets how many packages to make (a long run wants a million), VXM_SOAK_SEED the first seed.

#include "Platform/base/Random.h"
#include "tests/support/SoakSettings.h"
#include "tests/tools/check-package/PackagePipeline.h"
#include "tools/starter/StarterCampaign.h"

#include <gmock/gmock.h>

#include <regex>

namespace vxm::test {
namespace {

/// Values at the edges of what the manifest's numbers may hold, and just past them.
constexpr std::array extremeNumbers{"0",
                                    "-1",
                                    "1",
                                    "0.5",
                                    "-0.5",
                                    "1e308",
                                    "-1e308",
                                    "1e-320",
                                    "2147483647",
                                    "2147483648",
                                    "4294967296",
                                    "-2147483649",
                                    "128",
                                    "129",
                                    "16384",
                                    "16385",
                                    "1000000000",
                                    "9223372036854775807",
                                    "-9223372036854775808",
                                    "9223372036854775808",
                                    "1e19",
                                    "3.5",
                                    "255",
                                    "65536",
                                    "8192"};

struct Span {
    std::size_t begin;
    std::size_t end;
};

std::vector<Span> matches(const std::string& text, const std::regex& pattern)
{
    std::vector<Span> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        found.push_back(
            {static_cast<std::size_t>(it->position()), static_cast<std::size_t>(it->position() + it->length())});
    return found;
}

/// Damages JSON text the way both careless hands and hostile files do: in its values, its structure and its bytes.
class ManifestMutator {
public:
    explicit ManifestMutator(std::string manifest)
        : manifest_(std::move(manifest)),
          numbers_(matches(manifest_, std::regex(R"(-?\b\d+(\.\d+)?([eE][-+]?\d+)?)"))),
          strings_(matches(manifest_, std::regex(R"("(?:[^"\\]|\\.)*")"))),
          objects_(matches(manifest_, std::regex(R"(\{[^{}]*\})")))
    {
    }

    std::string mutate(RandomGenerator& random) const
    {
        std::string text = manifest_;
        const std::uint64_t edits = 1 + random.next(3);
        for (std::uint64_t edit = 0; edit < edits; ++edit)
            text = mutateOnce(std::move(text), random);
        return text;
    }

private:
    std::string mutateOnce(std::string text, RandomGenerator& random) const
    {
        // Spans refer to the original text, so only the first edit may use them exactly; later ones fall back on
        // byte edits whenever a span has moved out of range.
        const auto replace = [&](const Span& span, std::string_view with) {
            if (span.end <= text.size())
                text.replace(span.begin, span.end - span.begin, with);
        };
        switch (random.next(8)) {
        case 0:
        case 1: replace(random.pick(numbers_), random.pick(extremeNumbers)); break;
        case 2: {
            // Cross-wires references: an ID, a path or a name turns up where another was.
            replace(random.pick(strings_), manifest_.substr(random.pick(strings_).begin,
                                                            random.pick(strings_).end - random.pick(strings_).begin));
            break;
        }
        case 3: {
            static constexpr std::array oddStrings{R"("")",        R"("\u0000")", R"("../map.json")",
                                                   R"("images/")", R"("\ud800")", R"("é")",
                                                   R"("null")",    "null",        "[]",
                                                   "{}",           "true"};
            replace(random.pick(strings_), random.pick(oddStrings));
            break;
        }
        case 4: replace(random.pick(objects_), "{}"); break;
        case 5: {
            // Duplicates an object, such as a placement or a trigger, beside itself.
            const Span& object = random.pick(objects_);
            if (object.end <= text.size())
                text.insert(object.end, "," + text.substr(object.begin, object.end - object.begin));
            break;
        }
        case 6: {
            if (text.empty())
                break;
            const std::size_t at = random.next(text.size());
            text[at] = static_cast<char>(random.next(256));
            break;
        }
        default: text.resize(random.next(text.size() + 1)); break;
        }
        return text;
    }

    std::string manifest_;
    std::vector<Span> numbers_;
    std::vector<Span> strings_;
    std::vector<Span> objects_;
};

/// Damages a media file: flipped bits, a cut, or another file's bytes under its name.
Bytes mutateMedia(const Bytes& original, const PackageFiles& files, RandomGenerator& random)
{
    std::string bytes(original.view());
    switch (random.next(4)) {
    case 0:
        for (std::uint64_t flip = 0, flips = 1 + random.next(8); flip < flips && !bytes.empty(); ++flip)
            bytes[random.next(bytes.size())] ^= static_cast<char>(1u << random.next(8));
        break;
    case 1: bytes.resize(random.next(bytes.size() + 1)); break;
    case 2: {
        // Damages the header, where sizes and counts live.
        for (std::size_t at = 8; at < std::min<std::size_t>(bytes.size(), 64); ++at)
            if (random.next(4) == 0)
                bytes[at] = static_cast<char>(random.next(256));
        break;
    }
    default:
        bytes = std::next(files.begin(), static_cast<std::ptrdiff_t>(random.next(files.size())))->second.view();
        break;
    }
    return Bytes(std::move(bytes));
}

TEST(PackageSoak, DamagedPackagesAreRefusedWithAnErrorOrPlayed)
{
    const std::uint64_t iterations = environmentNumber("VXM_SOAK_ITERATIONS", 150);
    const std::uint64_t firstSeed = environmentNumber("VXM_SOAK_SEED", 1);
    const PackageTree original = starter::package().tree();
    const ManifestMutator mutator(std::string(original.files.at("map.json").view()));
    std::vector<std::string> media;
    for (const auto& [path, bytes] : original.files)
        if (path != "map.json")
            media.push_back(path);

    std::map<Outcome, int> outcomes;
    for (std::uint64_t seed = firstSeed; seed < firstSeed + iterations; ++seed) {
        RandomGenerator random(seed);
        PackageTree tree = original;
        if (random.next(3) != 0)
            tree.files["map.json"] = Bytes(mutator.mutate(random));
        else {
            const std::string& path = random.pick(media);
            tree.files[path] = mutateMedia(tree.files.at(path), original.files, random);
        }
        SCOPED_TRACE(fmt::format("seed {}", seed));
        ++outcomes[open(tree)];
    }
    RecordProperty("outcomes", fmt::format("opening {}, admission {}, preparation {}, playable {}",
                                           outcomes[Outcome::refusedOnOpening], outcomes[Outcome::refusedOnAdmission],
                                           outcomes[Outcome::refusedOnPreparation], outcomes[Outcome::playable]));
    // Guards the soak itself: a mutator that broke every package, or none, would prove little.
    EXPECT_GT(outcomes[Outcome::refusedOnOpening], 0);
    EXPECT_GT(
        outcomes[Outcome::refusedOnAdmission] + outcomes[Outcome::refusedOnPreparation] + outcomes[Outcome::playable],
        0);
}

}  // namespace
}  // namespace vxm::test
