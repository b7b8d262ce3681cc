#include "Platform/base/Files.h"
#include "tests/support/PlaceholderPackages.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

namespace vxm::test {
namespace {

TEST(CheckPackage, NamesTheStageThatRefusesAPackage)
{
    const TemporaryDirectory folder;
    const auto package = folder.path() / "Game.vxmwad";
    const auto output = folder.path() / "output";
    const auto check = [&] {
        const auto command = fmt::format("'{}' '{}' >'{}' 2>&1", VXM_CHECK_PACKAGE, package.string(), output.string());
        const int status = std::system(command.c_str());
        return fmt::format("{} {}", WEXITSTATUS(status), readFile(output).view());
    };
    EXPECT_THAT(check(), testing::StartsWith("1 read: "));

    playablePackage().write(package);
    EXPECT_EQ(check(), "0 ok\n");

    writeFile(package / "images/kestrix.png", solidPng(17, 16).view());
    EXPECT_EQ(check(),
              "1 prepare: Required image 'kestrix.png' must be exactly 16x16 pixels; received 17x16 pixels.\n");

    VXMMap withoutExit = smallCampaign();
    withoutExit.levels.edit(0).exitCell.reset();
    playablePackage(withoutExit).write(package);
    EXPECT_THAT(check(), testing::StartsWith("1 admit: "));
}

}  // namespace
}  // namespace vxm::test
