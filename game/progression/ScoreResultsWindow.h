#pragma once

#include "engine/scene/Component.h"

/// Page one of the results window. The page is not built yet: it keeps what the shift end hands it.
class ScoreResultsWindow : public engine::Component {
public:
    struct Results {
        int stars = 0;
        int bonusStars = 0; ///< 1 when no wrong client was let in
        bool unlockedBeard = false, unlockedGlasses = false;
        bool xray = false;
    };

    Results last;
    int calls = 0;

    void SetAll(int stars, int _bonusStars, bool unlockedBeard, bool unlockedGlasses) {
        last = {stars, _bonusStars, unlockedBeard, unlockedGlasses, false};
        ++calls;
    }
    void SetXRay() {
        last = {};
        last.xray = true;
        last.bonusStars = 1;
        ++calls;
    }
};
