#include "Platform/base/Error.h"
#include "tools/starter/StarterCampaign.h"

#include <fmt/format.h>

int main(int argumentCount, char** arguments)
{
    if (argumentCount != 2) {
        fmt::print(stderr, "Usage: build-starter PACKAGE\n");
        return 2;
    }
    try {
        vxm::starter::package(vxm::starter::MusicLength::full).write(arguments[1]);
        return 0;
    } catch (const vxm::Error& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
