#pragma once

#include "Platform/media/AudioBuffer.h"
#include "Platform/media/Image.h"
#include "Vexmoor_Editor/resources/PreparedCampaign.h"
#include "tests/support/PlayableCampaigns.h"

/// Playable packages for tests, with plain generated media that is made once a process.
namespace vxm::test {

/// The format of all placeholder audio, and the length of the music.
inline constexpr AudioFormat placeholderAudioFormat{48'000, 2};
inline constexpr Int placeholderMusicFrames = 12'000;

Bytes solidPng(int width, int height, Pixel color = {200, 200, 200, 255});
Bytes toneM4a(Int frameCount, AudioFormat format = placeholderAudioFormat, double hertz = 440);
const Bytes& placeholderFont();

/// A `playableCampaign` of one open room, 12 by 10 cells, with the start at (1, 1) and the exit at (10, 8).
/// Its music is drone.m4a, idle.m4a and fight.m4a.
VXMMap smallCampaign();

/// Assigns placeholder music and sounds wherever play demands one and the campaign has none.
VXMMap withRequiredAudio(VXMMap campaign);

/// The campaign as it is, with a placeholder for the runtime's files and for each file that it names and `files` lacks.
VXMWAD placeholderPackage(const VXMMap& campaign, PackageFiles files = {});

/// The placeholder package of the campaign `withRequiredAudio`.
VXMWAD playablePackage(const VXMMap& campaign = smallCampaign());

/// Throws unless the campaign's levels can be admitted.
PreparedCampaignPtr prepared(const VXMMap& campaign = smallCampaign());
PreparedCampaignPtr prepared(const VXMWAD& wad);

}  // namespace vxm::test
