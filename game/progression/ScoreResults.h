#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class Image;
}

class SimpleStar;

/// One achievement row of the results page: a tick and a lit star when achieved.
class ScoreResults : public engine::Component {
public:
    std::string checkmark = "results_tick", empty = "results_empty";
    engine::Image* status = nullptr;
    std::vector<SimpleStar*> stars; ///< the row uses the first
    bool achieved = false;

    /// Achieved when `s` is not 0.
    void Set(int s);
};
