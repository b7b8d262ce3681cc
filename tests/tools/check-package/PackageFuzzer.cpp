// A coverage-guided fuzzer for packages. Each input replaces one file of the starter campaign, and the package goes
// through everything that opening and playing it run: it must end in an `Error` or in success. A stop, an escaped
// exception, a sanitizer's report, a hang or runaway memory is a fault.
//
// An input's first byte chooses the file, counted in the order of the package's paths and wrapping round; the rest
// of it is that file's new contents. Every other file stays as the starter campaign has it, the very same bytes, so
// that the caches keyed by identity keep the untouched files' work.
//
// Before fuzzing, two arguments of its own make the starting material, from the starter campaign of this build:
//     --write-seeds=FOLDER        one input for each kind of file: the manifest, an image, a sound effect, music...
//     --write-dictionary=FILE     the manifest's keys and the media formats' tags, in libFuzzer's dictionary format

#include "Platform/base/Files.h"
#include "tests/tools/check-package/PackagePipeline.h"
#include "tools/starter/StarterCampaign.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <regex>

namespace vxm::test {
namespace {

const PackageTree& starterTree()
{
    static const PackageTree tree = starter::package().tree();
    return tree;
}

/// The kind of a file: its folder and its extension. The manifest, alone at the root with its extension, is a kind
/// of its own.
std::string kindOf(const std::string& path)
{
    const std::filesystem::path file(path);
    return file.parent_path().string() + "/" + file.extension().string();
}

std::string input(std::size_t fileIndex, std::string_view contents)
{
    return std::string(1, static_cast<char>(fileIndex)) + std::string(contents);
}

/// Whether `candidate` makes a better seed than `current`: the larger of those that keep inputs quick to run, or the
/// smaller when neither does.
bool betterSeed(std::size_t candidate, std::size_t current)
{
    constexpr std::size_t quick = 64 * 1024;
    if ((candidate <= quick) != (current <= quick))
        return candidate <= quick;
    return candidate <= quick ? candidate > current : candidate < current;
}

void writeSeeds(const std::filesystem::path& folder)
{
    std::map<std::string, std::pair<std::size_t, std::string>> chosen;  // kind → the file's index and path
    std::size_t index = 0;
    for (const auto& [path, bytes] : starterTree().files) {
        const auto [it, added] = chosen.try_emplace(kindOf(path), index, path);
        if (!added && betterSeed(bytes.size(), starterTree().files.at(it->second.second).size()))
            it->second = {index, path};
        ++index;
    }
    std::filesystem::create_directories(folder);
    for (const auto& [fileIndex, path] : chosen | std::views::values) {
        std::string name = path;
        std::ranges::replace(name, '/', '-');
        writeFile(folder / name, input(fileIndex, starterTree().files.at(path).view()));
    }
}

std::string dictionaryEntry(std::string_view token)
{
    std::string entry = "\"";
    for (const char c : token) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            entry += fmt::format("\\{}", c);
        else if (byte < 0x20 || byte >= 0x7f)
            entry += fmt::format("\\x{:02X}", byte);
        else
            entry += c;
    }
    return entry + "\"\n";
}

void writeDictionary(const std::filesystem::path& file)
{
    const std::string manifest(starterTree().files.at(std::string(PackageTree::manifestFileName)).view());
    std::set<std::string> tokens;
    const std::regex key(R"("(?:[^"\\]|\\.)*"\s*:)");
    for (auto it = std::sregex_iterator(manifest.begin(), manifest.end(), key); it != std::sregex_iterator(); ++it)
        tokens.insert(it->str());
    // The chunks, boxes and tables whose sizes and counts the media readers trust least.
    for (const char* tag : {"IHDR", "PLTE", "IDAT", "IEND", "tRNS", "gAMA", "ftyp", "moov", "mvhd", "trak", "mdia",
                            "mdhd", "minf", "stbl", "stsd", "stts", "stsc", "stsz", "stco", "co64", "mp4a", "esds",
                            "mdat", "head", "hhea", "hmtx", "maxp", "cmap", "glyf", "loca", "name", "OS/2", "post"})
        tokens.insert(tag);
    std::string text;
    for (const std::string& token : tokens)
        text += dictionaryEntry(token);
    writeFile(file, text);
}

}  // namespace
}  // namespace vxm::test

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    using namespace vxm::test;
    bool wrote = false;
    for (int i = 1; i < *argc; ++i) {
        const std::string_view argument = (*argv)[i];
        if (argument.starts_with("--write-seeds="))
            writeSeeds(argument.substr(argument.find('=') + 1));
        else if (argument.starts_with("--write-dictionary="))
            writeDictionary(argument.substr(argument.find('=') + 1));
        else
            continue;
        wrote = true;
    }
    if (wrote)
        std::exit(EXIT_SUCCESS);
    (void)starterTree();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vxm;
    if (size == 0)
        return 0;
    const PackageTree& original = test::starterTree();
    auto chosen = std::next(original.files.begin(), static_cast<std::ptrdiff_t>(data[0] % original.files.size()));
    PackageTree tree = original;
    tree.files[chosen->first] = Bytes(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    (void)test::open(tree);
    return 0;
}
