#pragma once

#include "Platform/base/Color.h"

/// The colours of every terminal screen, named by role.
namespace vxm::CRTPalette {

inline constexpr Color textGreen{0.2, 1.0, 0.2};
inline constexpr Color highlightGreen{0.8, 1.0, 0.8};
inline constexpr Color softGreen{0.55, 1.0, 0.55};
inline constexpr Color signalGreen{0.2, 0.85, 0.45};
inline constexpr Color dimGreen = textGreen.withAlpha(0.35);
inline constexpr Color darkGreen{0.11, 0.55, 0.11};

}  // namespace vxm::CRTPalette
