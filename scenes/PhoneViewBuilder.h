#pragma once

namespace engine {
class GameObject;
class Scene;
} // namespace engine

class InputManager;
class UIManager;

/// Builds the phone view on `canvas`, switched off: the bouncer's room at night and his phone showing the
/// day's job offers. Taking a job opens the club through `ui`; the back control returns home; drags on the
/// phone (through the door input `input`) browse the offers.
///
/// Layout: "PhoneView" (the components; 0 Screen, switched off: 0 Room, 1 Phone (0 Day, 1 BtnBack, 2 Card (0
/// Title, 1 Club, 2 Time, 3 Payment, 4 PaymentCaption, 5 Badge), 3 Dots (Dot 0..2), 4 Arrows (0 BtnPrevJob, 1
/// BtnNextJob (Label)), 5 BtnApplyGreen, 6 BtnBestOffer))).
void BuildPhoneView(engine::Scene& scene, engine::GameObject* canvas, UIManager* ui, InputManager* input);
