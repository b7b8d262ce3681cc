#pragma once

#include "Vexmoor_Editor/editor/workspace/Workspace.h"

#include <filesystem>
#include <map>

namespace vxm {

/// An open package: where it lies on disk, and the workspace that edits it.
class EditorDocument {
public:
    /// Reads the package. Throws `Error`.
    EditorDocument(const std::filesystem::path& path, WorkspaceServices services);

    /// The absolute path without links or a closing slash, so that each package has one name.
    static std::filesystem::path resolvedPath(const std::filesystem::path& path);

    const std::filesystem::path& path() const { return path_; }
    std::string displayName() const { return path_.filename().string(); }
    Workspace& workspace() { return workspace_; }
    bool isEdited() const { return workspace_.history().isEdited(); }

    /// Whether something else has changed the package since it was read or written. One that is gone has not.
    bool hasChangedOnDisk() const;

    // These throw `Error`, and then change nothing.
    /// Saves to `path`, which becomes the document's.
    void write(const std::filesystem::path& path);
    /// Reads the package again, and forgets the undo steps.
    void revert();

private:
    /// The size and modification time of every file of a package.
    using Fingerprint = std::map<std::filesystem::path, std::pair<std::uintmax_t, std::filesystem::file_time_type>>;
    static Fingerprint fingerprint(const std::filesystem::path& package);

    std::filesystem::path path_;
    /// Taken before reading, so that a change made meanwhile counts as one.
    Fingerprint onDisk_;
    Workspace workspace_;
};

}  // namespace vxm
