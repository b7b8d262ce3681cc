#include "Vexmoor_Editor/editor/shell/documents/EditorDocument.h"

namespace vxm {

namespace fs = std::filesystem;

EditorDocument::EditorDocument(const fs::path& path, WorkspaceServices services)
    : path_(resolvedPath(path)),
      onDisk_(fingerprint(path_)),
      workspace_(VexmoorMapDocument(VXMWAD::read(path_)), std::move(services))
{
}

fs::path EditorDocument::resolvedPath(const fs::path& path)
{
    std::error_code failure;
    const fs::path absolute = fs::absolute(path, failure);
    fs::path resolved = fs::weakly_canonical(absolute, failure);
    if (failure)
        resolved = absolute.lexically_normal();
    return resolved.has_filename() ? resolved : resolved.parent_path();
}

EditorDocument::Fingerprint EditorDocument::fingerprint(const fs::path& package)
{
    Fingerprint files;
    std::error_code failure;
    if (!fs::exists(package / VXMWAD::manifestFileName, failure))
        return files;
    for (fs::recursive_directory_iterator entry(package, failure), end; !failure && entry != end;
         entry.increment(failure)) {
        std::error_code ignored;
        if (!entry->is_directory(ignored))
            files[entry->path()] = {entry->file_size(ignored), entry->last_write_time(ignored)};
    }
    return files;
}

bool EditorDocument::hasChangedOnDisk() const
{
    std::error_code failure;
    return fs::exists(path_, failure) && fingerprint(path_) != onDisk_;
}

void EditorDocument::write(const fs::path& path)
{
    const fs::path destination = resolvedPath(path);
    workspace_.document().validateForSaving();
    workspace_.document().wad().write(destination);
    path_ = destination;
    onDisk_ = fingerprint(path_);
    workspace_.history().markSaved();
}

void EditorDocument::revert()
{
    Fingerprint files = fingerprint(path_);
    workspace_.history().reset(VexmoorMapDocument(VXMWAD::read(path_)));
    onDisk_ = std::move(files);
}

}  // namespace vxm
