#include "Vexmoor_Editor/resources/ApplicationBundle.h"

namespace vxm {
namespace {

ApplicationBundle locate()
{
    ApplicationBundle bundle{.wadFileName = VXM_WAD_FILE_NAME, .version = VXM_VERSION, .build = VXM_BUILD_NUMBER};
    std::error_code failure;
    bundle.path = std::filesystem::read_symlink("/proc/self/exe", failure);
    if (!failure)
        bundle.resourceDirectory = bundle.path.parent_path().parent_path();
    return bundle;
}

}  // namespace

const ApplicationBundle& ApplicationBundle::main()
{
    static const ApplicationBundle bundle = locate();
    return bundle;
}

}  // namespace vxm
