#pragma once

/// The star rating of a shift, from its numbers alone.
class StarRating {
public:
    /// A regular shift of `clients`, `wrongOnes` of whom may not enter: two stars from half of the best
    /// score (two points for every client who may enter), three from three quarters.
    static int GetStars(int clients, int wrongOnes, int score) {
        const double a = (clients - wrongOnes) * 0.5;
        if (score < 2 * a) return 1;
        if (score < 3 * a) return 2;
        return 3;
    }
    /// An x-ray shift of `clients`.
    static int GetXRayStars(int clients, int score) {
        const double a = clients / 3.0;
        if (score <= a) return 1;
        if (score < 2 * a) return 2;
        return 3;
    }
};
