#pragma once

#include "engine/scene/Component.h"

/// Lays its active children out in one centred row, `spacing` reference pixels from centre to centre, so
/// that a row with a hidden icon closes up (the look screen's tabs without the beard tab).
class IconRow : public engine::Component {
public:
    float spacing = 186.f;

    /// Places the children now.
    void Arrange();

protected:
    void LateUpdate() override { Arrange(); }
    void OnEnable() override { Arrange(); }
};
