#pragma once

/// The job taken for the current day. Its pay per star is what a shift's stars earn; the payment range is
/// only shown to the player.
class JobOffers {
public:
    static inline int starValue = 100;
    static inline int minPayment = 0;
    static inline int maxPayment = 0;
};
