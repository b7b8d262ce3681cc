#include "VXMMapCore/package/VXMWAD.h"

#include "Platform/base/Utility.h"
#include "VXMMapCore/codec/ManifestCodec.h"
#include "VXMMapCore/package/PackageReader.h"
#include "VXMMapCore/package/PackageWriter.h"

namespace vxm {

namespace {

VXMMap decodeCampaign(const Bytes& manifest)
{
    try {
        return decodeManifest(manifest);
    } catch (const MapError&) {
        throw;
    } catch (const Error&) {
        throw MapError::malformedManifest(VXMWAD::manifestFileName);
    }
}

void checkUnprotected(std::string_view path)
{
    if (path == VXMWAD::manifestFileName)
        throw MapError::protectedPackageEntry(path);
}

}  // namespace

VXMWAD::VXMWAD(VXMMap campaign, PackageFiles files) : campaign_(std::move(campaign))
{
    checkEncodable(campaign_);
    adoptEntries(std::move(files), {});
}

VXMWAD VXMWAD::read(const std::filesystem::path& directory)
{
    return fromTree(readPackageTree(directory));
}

VXMWAD VXMWAD::fromTree(PackageTree tree)
{
    tree.directories.merge(impliedDirectories(tree.files));
    validateEntries(tree.files, tree.directories);
    auto manifest = tree.files.extract(std::string(manifestFileName));
    if (!manifest)
        throw MapError::missingManifest(manifestFileName);

    VXMWAD package;
    package.campaign_ = decodeCampaign(manifest.mapped());
    package.assetFiles_ = std::move(tree.files);
    package.directories_ = std::move(tree.directories);
    package.manifestAsRead_ = manifest.mapped();
    return package;
}

void VXMWAD::write(const std::filesystem::path& directory) const
{
    FileOperations operations;
    writePackageTree(tree(), directory, operations);
}

Bytes VXMWAD::manifestData() const
{
    return manifestAsRead_ ? *manifestAsRead_ : Bytes(encodeManifest(campaign_));
}

PackageTree VXMWAD::tree() const
{
    PackageTree tree{assetFiles(), directories()};
    tree.files.emplace(manifestFileName, manifestData());
    return tree;
}

bool VXMWAD::containsFile(std::string_view path) const
{
    return path == manifestFileName || assetFiles().contains(path);
}

std::optional<Bytes> VXMWAD::fileData(std::string_view path) const
{
    if (path == manifestFileName)
        return manifestData();
    const Bytes* bytes = lookup(assetFiles(), path);
    return bytes ? std::optional(*bytes) : std::nullopt;
}

std::optional<Bytes> VXMWAD::imageData(const WADImagePath& path) const
{
    return fileData(path.rawValue());
}

std::vector<WADImagePath> VXMWAD::imagePaths() const
{
    std::vector<WADImagePath> paths;
    for (const auto& [path, bytes] : assetFiles()) {
        if (const auto image = WADImagePath::fromRawValue(path))
            paths.push_back(*image);
    }
    return paths;
}

VXMWAD VXMWAD::replacingCampaign(VXMMap campaign) const
{
    checkEncodable(campaign);
    VXMWAD package = *this;
    package.campaign_ = std::move(campaign);
    package.manifestAsRead_.reset();
    return package;
}

VXMWAD VXMWAD::addingFiles(const PackageFiles& files) const
{
    PackageFiles merged = assetFiles();
    for (const auto& [path, bytes] : files) {
        validatedPathComponents(path);
        checkUnprotected(path);
        merged.insert_or_assign(path, bytes);
    }
    return withAssetFiles(std::move(merged));
}

VXMWAD VXMWAD::removingEntries(const PackagePaths& paths) const
{
    PackageFiles remaining = assetFiles();
    for (const std::string& path : paths) {
        validatedPathComponents(path);
        checkUnprotected(path);
        if (remaining.erase(path) == 0)
            throw MapError::missingPackageEntry(path);
    }
    return withAssetFiles(std::move(remaining));
}

VXMWAD VXMWAD::movingEntry(std::string_view from, std::string_view to) const
{
    validatedPathComponents(from);
    validatedPathComponents(to);
    checkUnprotected(from);
    checkUnprotected(to);
    if (!containsFile(from))
        throw MapError::missingPackageEntry(from);
    if (text::equal(from, to))
        return *this;
    if (containsFile(to) || directories().contains(to))
        throw MapError::packageEntryAlreadyExists(to);

    PackageFiles files = assetFiles();
    auto entry = files.extract(files.find(from));
    entry.key() = to;
    files.insert(std::move(entry));
    return withAssetFiles(std::move(files));
}

bool VXMWAD::operator==(const VXMWAD& other) const
{
    const auto isSameFile = [](const auto& a, const auto& b) {
        return text::equal(a.first, b.first) && a.second == b.second;
    };
    const bool areBothEncodings = !manifestAsRead_ && !other.manifestAsRead_;
    return campaign_ == other.campaign_ &&
           (assetFiles_.isSameObject(other.assetFiles_) ||
            std::ranges::equal(assetFiles(), other.assetFiles(), isSameFile)) &&
           std::ranges::equal(directories(), other.directories(), text::equal) &&
           (areBothEncodings || manifestData() == other.manifestData());
}

void VXMWAD::adoptEntries(PackageFiles files, PackagePaths directories)
{
    // The manifest's name takes part in the check; its bytes do not.
    const auto manifest = files.try_emplace(std::string(manifestFileName)).first;
    directories.merge(impliedDirectories(files));
    validateEntries(files, directories);
    files.erase(manifest);
    assetFiles_ = std::move(files);
    directories_ = std::move(directories);
}

VXMWAD VXMWAD::withAssetFiles(PackageFiles files) const
{
    VXMWAD package = *this;
    package.adoptEntries(std::move(files), directories());
    return package;
}

}  // namespace vxm
