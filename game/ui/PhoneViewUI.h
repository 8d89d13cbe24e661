#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine

/// The phone in the bouncer's hand: the day it is for and the day's job offer. This one only labels the
/// day; the job offers' cards come with the job offers and replace it.
class PhoneViewUI : public engine::Component {
public:
    engine::GameObject* obj = nullptr; ///< the phone's screen
    engine::Text* txtDay = nullptr;

    /// The day label as the home screen writes it ("- DAY 3 -").
    void Set(const std::string& day);
    /// Opens the phone on `day`'s offer.
    void Show(int day);
};
