#pragma once

#include <cmath>
#include <vector>

/// The bonus level's rating: how close the share of men among the admitted clients came to the target.
struct BonusStars {
    /// 3 when the share is within the first tolerance of `percent`, 2 within the second, and so on; 1 when
    /// none matches. With nobody admitted the share is not a number and the rating is 1.
    static int Get(int menCounted, int admitted, float percent, const std::vector<float>& starPercents) {
        // No admission: the share is not a number, which matches no tolerance.
        if (admitted <= 0) return 1;
        const float q = static_cast<float>(menCounted) / static_cast<float>(admitted);
        for (size_t i = 0; i < starPercents.size(); ++i)
            if (std::fabs(q - percent) <= starPercents[i]) return 3 - static_cast<int>(i);
        return 1;
    }
};
