#pragma once

#include "VXMMapCore/package/PackageTree.h"

namespace vxm::test {

/// How far a package got through what opening it in the editor and play-testing it run.
enum class Outcome { refusedOnOpening, refusedOnAdmission, refusedOnPreparation, playable };

/// Reads the package, opens it as the editor does, diagnoses it, admits it and prepares it for play. A package that
/// stops anywhere must do so with an `Error`, which ends that stage; anything else escapes.
Outcome open(const PackageTree& tree);

}  // namespace vxm::test
