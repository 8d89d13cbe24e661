#pragma once

#include <nlohmann/json.hpp>

#include <string>

/// What an automation script can ask of the running game. Each operation returns an empty string when it
/// was carried out, or the reason it could not be.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;

    /// Runs one frame of the game.
    virtual void StepFrame() = 0;
    /// Seconds of game time since start.
    virtual double GameTime() const = 0;
    /// Seconds of game time one frame stands for (the fixed step, or a nominal one in a window).
    virtual double FrameSeconds() const = 0;
    /// True once the run has been asked to stop (a signal, the window closed): commands end at once.
    virtual bool StopRequested() const = 0;
    virtual std::string Click(const std::string& path) = 0;
    virtual std::string Touch(const std::string& phase, float x, float y) = 0;
    /// A whole door drag and its release; runs frames until the release has been handled.
    virtual std::string Swipe(const std::string& dir) = 0;
    virtual std::string AnswerAd(const std::string& result) = 0;
    virtual std::string Screenshot(const std::string& file) = 0;
    /// Whether a `wait_until` condition holds now; sets `error` when the condition cannot be tested.
    virtual bool ConditionHolds(const nlohmann::json& command, std::string& error) = 0;
    virtual nlohmann::json Dump() = 0;
};
