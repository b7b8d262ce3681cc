#pragma once

#include <memory>

namespace vxm {

class Scene;
struct PreparedGameShaders;

/// A small scene that shows each shader of the game's play once.
std::shared_ptr<Scene> makePrewarmScene(const PreparedGameShaders& shaders);

}  // namespace vxm
