#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

class ScoreResults;

/// Page one of the results window: the shift's bonus achievements, each worth one extra star that the
/// extra-star video collects.
class ScoreResultsWindow : public engine::Component {
public:
    ScoreResults* noWrongGuests = nullptr;
    ScoreResults* useBeard = nullptr; ///< the female bouncer's row reads "hairstyle"
    ScoreResults* useGlasses = nullptr;
    ScoreResults* findAllItems = nullptr; ///< the x-ray night's row
    engine::Text* useBeardLabel = nullptr;
    engine::Button* btnExtra = nullptr;
    engine::Image* imgStar = nullptr; ///< the badge; its first child is the "+N" text
    std::vector<engine::GameObject*> extraUI;
    float secondsUntilNext = 2.f;
    int bonusStars = 0; ///< stars the extra-star video grants
    /// The card behind the rows and the offer: it is `cardHeight` tall with the offer and
    /// `cardHeightWithoutOffer` when no video can be offered, and the delayed controls sit under it.
    engine::GameObject* rowsCard = nullptr;
    float cardHeight = 0, cardHeightWithoutOffer = 0;

    /// A regular shift: `_bonusStars` is 1 when every decision was right.
    void SetAll(int stars, int _bonusStars, bool unlockedBeard, bool unlockedGlasses);
    /// The x-ray night: one bonus star, the badge "+4".
    void SetXRay();
    void Show();
    void Hide();

private:
    void SetBadge(int n);
    void FitCard(bool offer);
    engine::Routine ShowExtraUI();
    engine::RoutineHandle showExtra_;
};
