#pragma once

#include "platform_ext/SkeletonAnimation.h"

// A name that a skeleton lacks changes nothing and is reported, unless the whole skeleton failed to load.
namespace game {

/// In seconds; 0 for an unknown name.
float GetAnimationDuration(const Skeleton* skeleton, const std::string& animation);
/// Whether track 0 plays that animation.
bool CompareRunningAnimation(const Skeleton* skeleton, const std::string& animation);
/// One of the animations with "tap" in their name, in any case, or "NOTFOUND". Which of them it was is kept as the
/// user data of a SkeletonAnimation.
std::string GetRandomTapAnimation(Skeleton* skeleton);

void HideSlot(Skeleton* skeleton, const std::string& slot);
void ShowSlot(Skeleton* skeleton, const std::string& slot);
/// Every slot whose name contains `part`.
void HideSlotSubStr(Skeleton* skeleton, const std::string& part);
void ShowSlotSubStr(Skeleton* skeleton, const std::string& part);

// To the debug log

void PrintAllAnimation(const Skeleton* skeleton);
void PrintAllSlots(const Skeleton* skeleton);
void PrintAllBones(const Skeleton* skeleton);
void PrintAllBonesPosition(const Skeleton* skeleton);

/// Adds a character in its setup pose.
SkeletonAnimation* createSkeletonAnimation(Node* parent, const std::string& skeletonFile, const std::string& atlasFile,
                                           float scale, Vec2 position, int z);
/// Adds a character's idling shadow.
SkeletonAnimation* createSkeletonAnimationWithData(Node* parent, Ref<const SkeletonData> data, float scale,
                                                   Vec2 position, int z);

}  // namespace game
