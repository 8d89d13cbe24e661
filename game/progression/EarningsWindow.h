#pragma once

#include "engine/scene/Component.h"

/// The earnings page of the results window. The page is not built yet: it keeps what the shift end
/// hands it, so the results can be shown and checked.
class EarningsWindow : public engine::Component {
public:
    struct Earnings {
        int customer = 0;
        bool bribeAccepted = false, didBribeHappen = false;
        int bribeAmount = 0;
        bool didFightHappen = false;
        int fightAmount = 0;
        bool areThereDrunks = false, didDrunksEnter = false;
        int drunksAmount = 0;
        bool xray = false; ///< filled by `SetXRay`
    };

    Earnings last;
    int calls = 0;

    void SetAll(int customer, bool bribeAccepted, bool didBribeHappen, int bribeAmount, bool didFightHappen,
                int fightAmount, bool areThereDrunks, bool didDrunksEnter, int drunksAmount) {
        last = {customer,    bribeAccepted,  didBribeHappen, bribeAmount,  didFightHappen,
                fightAmount, areThereDrunks, didDrunksEnter, drunksAmount, false};
        ++calls;
    }
    void SetXRay() {
        last = {};
        last.xray = true;
        ++calls;
    }
};
