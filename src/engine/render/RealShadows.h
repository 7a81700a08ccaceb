#pragma once
/// While this is enabled, the sun casts real shadows (the quality setting's high end) and the blob shadows
/// step aside; when it is disabled, or its scene goes, the blobs come back. A scene puts it on an object
/// that it switches off for low quality.
#include "engine/scene/Component.h"

namespace Engine {

class RealShadows : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
