// Tells whether a package can be played: prints "ok", or the stage that refuses it and why.

#include "VXMMapCore/validation/CampaignPackageAdmission.h"
#include "Vexmoor_Editor/resources/PreparedCampaign.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int usageStatus = 2;

std::string onOneLine(std::string text)
{
    std::ranges::replace_if(
        text, [](char character) { return character == '\n' || character == '\r'; }, ' ');
    return text;
}

}  // namespace

int main(int argumentCount, char** arguments)
{
    using namespace vxm;

    if (argumentCount != 2) {
        fmt::print(stderr, "usage: check-package DIR\n");
        return usageStatus;
    }

    std::string_view stage = "read";
    try {
        const VXMWAD wad = VXMWAD::read(arguments[1]);
        stage = "admit";
        CampaignPackageAdmission::admit(wad);
        stage = "prepare";
        PreparedCampaign::prepare(WADResourceStore(arguments[1]));
    } catch (const Error& error) {
        fmt::print("{}: {}\n", stage, onOneLine(error.what()));
        return EXIT_FAILURE;
    }
    fmt::print("ok\n");
    return EXIT_SUCCESS;
}
