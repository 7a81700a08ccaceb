/*
 * Turns the JSON camera settings into a CameraConfig and derives from it the state a run begins
 * with. FromGlobalConfig reads and checks the values; CameraState::Init then copies or computes
 * what the per-frame easing needs, so both counts it divides by are checked first.
 */
#include "run/camera/CameraConfig.h"

#include <nlohmann/json.hpp>

#include "data/config/GameGlobalConfig.h"
#include "data/config/JsonFields.h"

namespace CustomGame {
namespace {

Engine::Vector3 GetVector3(JsonFields& f, std::string_view key) {
    const nlohmann::json& a = f.GetArray(key);
    // The size is tested first, so the three indexes are read only from an array that has them.
    if (a.size() != 3 || !a[0].is_number() || !a[1].is_number() || !a[2].is_number())
        f.Fail(key, "expected three numbers");
    return {a[0].get<float>(), a[1].get<float>(), a[2].get<float>()};
}

}  // namespace

CameraConfig CameraConfig::FromGlobalConfig() {
    JsonFields f(GameGlobalConfig::Instance().GloablCameraConfig(), std::string(GameGlobalConfig::kResourcePath),
                 "/GloablCameraConfig");
    CameraConfig c;
    c.ParentStartPositionX = f.GetFloat("ParentStartPositionX");
    c.ParentFrameChangePositionX = f.GetFloat("ParentFrameChangePositionX");
    c.NearLocalPosition = GetVector3(f, "NearLocalPosition");
    c.FarLocalPosition = GetVector3(f, "FarLocalPosition");
    c.LocalRotation = GetVector3(f, "LocalRotation");
    c.MaxChangeStep = f.GetInt("MaxChangeStep");
    c.UnitChangeFrames = f.GetInt("UnitChangeFrames");
    c.LocalZOffsetTimeRate = f.GetFloat("LocalZOffsetTimeRate");
    c.LocalZOffsetRate = f.GetFloat("LocalZOffsetRate");
    c.ShakeTime = f.GetFloat("ShakeTime");
    c.ShakeStrong = f.GetFloat("ShakeStrong");
    c.ShakeWeaken = f.GetFloat("ShakeWeaken");
    c.OriPosition = GetVector3(f, "OriPosition");
    if (c.MaxChangeStep <= 0) f.Fail("MaxChangeStep", "must be above 0");
    if (c.UnitChangeFrames <= 0) f.Fail("UnitChangeFrames", "must be above 0");
    f.Finish();
    return c;
}

void CameraState::Init(const CameraConfig& config) {
    CurControllerSpeed = 0;
    CurStep = 0;
    CurFrameStep = 0;
    CurAimFrameStep = 0;
    // The whole pull-back is cut into equal frame steps. With MaxChangeStep 10 and
    // UnitChangeFrames 30, each is 1/300 of the way from near to far, and frame step 300 lands on
    // FarLocalPosition.
    FrameUnitChangePosition = (config.FarLocalPosition - config.NearLocalPosition) /
                              static_cast<float>(config.MaxChangeStep * config.UnitChangeFrames);
    // Current and aim start equal, so the parent rests until a CameraParentMove message shifts the
    // aim.
    CurParentPositionX = config.ParentStartPositionX;
    CurAimParentPositionX = config.ParentStartPositionX;
    CurLocalPosition = config.NearLocalPosition;
    CurLocalRotation = config.LocalRotation;
    LocalZOffsetTimeRate = config.LocalZOffsetTimeRate;
    LocalZOffsetRate = config.LocalZOffsetRate;
    TargetLocalZOffset = 0;
}

}  // namespace CustomGame
