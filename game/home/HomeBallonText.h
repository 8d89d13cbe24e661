#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class Text;
} // namespace engine

/// The bouncer's speech balloon on the home screen: every 7 s it pops up with the next of its lines, shows
/// it for two idle loops and goes, forever. The lines carry on where they stopped when the balloon comes
/// back. Its child 0 carries the text; its animator has the states "BouncerHomeDialogAppear",
/// "BouncerHomeDialogIdle", "BouncerHomeDialogDisappear" and "BouncerHomeDialogInvisible".
class HomeBallonText : public engine::Component {
public:
    static constexpr double kPause = 7.0;
    /// Keys of the localised lines, in order; an empty list keeps the balloon hidden.
    std::vector<std::string> dialogs;
    int currentDialog = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ShowDialogs();
    engine::Animator* animator() const;
    engine::Text* text() const;
};
