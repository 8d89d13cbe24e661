#pragma once

#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class InputManager;

/// Performs a whole door decision as a finger would: down on a free spot of the door screen, a horizontal
/// drag well beyond the door input's threshold over about `kDragSeconds`, and the release, all through the
/// touch library, so every branch of the door input runs exactly as for a player. The automation's
/// `swipe` command and the arrow keys both use it.
class DoorSwipeDriver : public engine::Component {
public:
    enum class Direction { Left, Right };

    static constexpr float kDragSeconds = 0.3f;
    static constexpr int kMinMoveFrames = 3;         ///< even at a coarse time step the drag is seen moving
    static constexpr int kFinger = 9;                ///< a finger id no mouse or touch screen uses
    static constexpr float kDragOverThreshold = 2.f; ///< the drag spans this many thresholds
    /// Real seconds a `swipe` waits for the door to open (the next client walking up, say).
    static constexpr float kOpenTimeout = 30.f;

    static inline DoorSwipeDriver* instance = nullptr;

    /// "left" or "right".
    static std::optional<Direction> ParseDirection(std::string_view text);

    /// Starts a drag. With `waitForDoor` it first waits until the door is open for a decision (failing
    /// after `kOpenTimeout`); without, it fails at once when the door is not open. False, with `error()`
    /// set, when it could not start (one is running, or it failed at once).
    bool Begin(Direction dir, bool waitForDoor);
    /// A drag started by `Begin` is still going (it has not released yet, the release is not handled, or
    /// the refusal of a fake card waits for its tear).
    bool busy() const { return drive_.IsRunning(); }
    /// Why the last drag failed; empty after one whose release was handled.
    const std::string& error() const { return error_; }

    /// For the automation: the whole drag, calling `stepFrame` (one frame of the game) until the release
    /// has been handled and its decision taken. Returns the empty string, or why the swipe could not be
    /// carried out.
    std::string Run(Direction dir, const std::function<void()>& stepFrame, int maxFrames = 20000);

    /// Why a drag would not decide anything right now, or the empty string when the door is open.
    static std::string DoorBlocked();
    /// The screen line a drag in `dir` follows: centred, beyond the threshold and free of controls and
    /// picked objects at both ends and the middle. Empty when there is no such line.
    static std::optional<std::pair<engine::Vector2, engine::Vector2>> FindDragLine(Direction dir,
                                                                                   float threshold);

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override;

private:
    engine::Routine Drive(Direction dir, bool waitForDoor);

    engine::RoutineHandle drive_;
    std::string error_;
};
