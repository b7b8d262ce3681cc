#include "Vexmoor_Editor/editor/playtest/EditorPlaytestLaunch.h"
#include "tests/Vexmoor_Editor/editor/playtest/PlaytestFixtures.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

}  // namespace
}  // namespace vxm
