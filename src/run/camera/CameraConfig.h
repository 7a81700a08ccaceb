#pragma once
/// The run camera's tuning, from the global configuration, and the state that the camera manager eases
/// toward each frame.
#include "engine/core/Math.h"

namespace CustomGame {

struct CameraConfig {
    float ParentStartPositionX = 0;
    float ParentFrameChangePositionX = 0;  ///< world units a frame
    Engine::Vector3 NearLocalPosition{0, 0, 0};
    Engine::Vector3 FarLocalPosition{0, 0, 0};
    Engine::Vector3 LocalRotation{0, 0, 0};  ///< Euler degrees
    int MaxChangeStep = 1;
    int UnitChangeFrames = 1;
    float LocalZOffsetTimeRate = 0;  ///< per second
    float LocalZOffsetRate = 0;      ///< head's lateral position to camera's sideways offset
    float ShakeTime = 0;             ///< seconds
    float ShakeStrong = 0;
    float ShakeWeaken = 0;
    Engine::Vector3 OriPosition{0, 0, 0};

    /// Strict read of the global configuration's camera part.
    static CameraConfig FromGlobalConfig();
};

struct CameraState {
    float CurControllerSpeed = 0;
    float CurParentPositionX = 0;
    float CurAimParentPositionX = 0;
    int CurStep = 0;  ///< 0 near to MaxChangeStep far
    int CurFrameStep = 0;
    int CurAimFrameStep = 0;
    int UnitChangeFrames = 0;
    Engine::Vector3 FrameUnitChangePosition{0, 0, 0};
    Engine::Vector3 CurLocalPosition{0, 0, 0};
    Engine::Vector3 CurLocalRotation{0, 0, 0};
    float LocalZOffsetTimeRate = 0;
    float LocalZOffsetRate = 0;
    float TargetLocalZOffset = 0;  ///< the head's lateral (z) position

    void Init(const CameraConfig& config);
    void Reset(const CameraConfig& config) { Init(config); }
};

}  // namespace CustomGame
