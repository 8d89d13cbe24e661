#pragma once

#include "engine/routine/Routine.h"

#include <functional>

/// The calls the door makes into screens and levels that do not exist yet. Each is empty until its owner
/// sets it (the job-offer window, the screen flow's ID and rules buttons), so the door
/// works on its own and those Parts plug in without the door changing.
struct DoorStandIns {
    /// `JobOffers.NextJob()`: the next job offer card.
    static inline std::function<void()> nextJob;
    /// `JobOffers.CPrevJob()`: the routine that shows the previous job offer card.
    static inline std::function<engine::Routine()> prevJob;
    /// The ID button of the gameplay screen (`UIManager.OnClickID`).
    static inline std::function<void()> showIdView;
    /// The rules button of the gameplay screen (`UIManager.OnClickRequirements`).
    static inline std::function<void()> showRulesView;

    /// Back to nothing plugged in (tests).
    static void Reset() {
        nextJob = {};
        prevJob = {};
        showIdView = {};
        showRulesView = {};
    }
};
