#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/signal/Signal.h"
#include "engine/signal/Subscription.h"

#include <string>

/// A label's text from the text tables, by key, with "#" in the text as a line break followed by an
/// optional size and colour. The text is set when the label starts and whenever it is switched on, and
/// again when the player picks another language.
class Language : public engine::Component {
public:
    std::string id; ///< the text's key
    float size = 30;
    bool sizeChange = true;
    bool colorChange = false;
    engine::Color color = engine::Color::white();

    /// Raised after the text tables changed language; every label reads its text again.
    static inline engine::Signal<> changed;

    /// The localised text of `id` with every "#" replaced by the line break markup of the fields.
    std::string Formatted() const;
    /// Writes the text to the label on this object.
    void Apply();

protected:
    void Start() override;
    void OnEnable() override;

private:
    engine::Subscription subscription_;
};
