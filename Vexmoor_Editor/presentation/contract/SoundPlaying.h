#pragma once

#include "Vexmoor_Editor/resources/SoundTypes.h"

namespace vxm {

/// Plays the sounds of menus and buttons.
class InterfaceSoundPlaying {
public:
    virtual ~InterfaceSoundPlaying() = default;
    virtual void play(InterfaceSound sound) = 0;
};

/// Plays the sounds of the player's tank.
class GameplaySoundPlaying {
public:
    virtual ~GameplaySoundPlaying() = default;
    virtual void playGameplaySound(const GameplaySound& sound) = 0;
};

/// Plays the sounds of enemies.
class MobSoundPlaying {
public:
    virtual ~MobSoundPlaying() = default;
    virtual void playMobCue(const MobSoundCue& cue) = 0;
};

/// Plays every kind of sound that a scene can raise.
class PresentationSoundPlaying : public InterfaceSoundPlaying, public GameplaySoundPlaying, public MobSoundPlaying {};

}  // namespace vxm
