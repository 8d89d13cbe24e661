#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine

class JobOffers;

/// The phone view: the day label over the day's job offers.
class PhoneViewUI : public engine::Component {
public:
    engine::GameObject* obj = nullptr; ///< the phone itself
    engine::Text* txtDay = nullptr;
    JobOffers* jobOffer = nullptr;

    /// The day label as given ("- DAY 3 -").
    void Set(const std::string& day);
    /// "DAY" and the day's number, then the day's first offer.
    void Show(int day);
};
