#pragma once

#include "game/services/CountryData.h"
#include "game/services/CountryDetection.h"
#include "game/services/LocalLocation.h"
#include "game/services/Services.h"
#include "game/services/WebLookup.h"
#include "tests/support/GameGlobals.h"

#include "engine/net/WebClient.h"
#include "engine/platform/LocationService.h"
#include "engine/platform/Log.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

/// A scene holding only the country detection, on the in-memory store, with the log captured and the
/// device's location off. Tests install the web client they need.
class CountryDetectionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetGameGlobals();
        // The scripted web client answers in frames: time-outs are measured on the frame clock too.
        previousClock_ = WebLookup::clock;
        WebLookup::clock = [] { return engine::Time::realtimeSinceStartup; };
        UseLocation(std::nullopt);
        engine::LocationService::Device().SetInitFrames(1);
        previousSink_ = engine::Log::SetSink(
            [this](engine::Log::Level, std::string_view line) { logLines.emplace_back(line); });
        scene_ = std::make_unique<engine::Scene>();
        engine::Scene::SetActive(scene_.get());
    }

    void TearDown() override {
        scene_.reset();
        engine::Scene::SetActive(nullptr);
        engine::WebClient::SetCurrent(nullptr);
        UseLocation(std::nullopt);
        engine::LocationService::Device().SetInitFrames(1);
        engine::Log::SetSink(previousSink_);
        WebLookup::clock = previousClock_;
        testsupport::ReleaseGameGlobals();
    }

    /// The desktop's device location, as `--location` gives it (or off).
    static void UseLocation(std::optional<std::pair<double, double>> latitudeLongitude) {
        Services services = Services::Current();
        services.location = std::make_shared<LocalLocation>(latitudeLongitude);
        // The web client a test installed stays: installing a set makes its client the engine's.
        std::shared_ptr<engine::WebClient> web = engine::WebClient::SetCurrent(nullptr);
        engine::WebClient::SetCurrent(web);
        services.web = std::move(web);
        Services::Install(std::move(services));
    }

    /// A detection object as the main scene has it; it starts on the first step when `autoStart`.
    CountryDetection* AddDetection(const std::string& ipService, const std::string& geocodingService,
                                   bool autoStart = true, const std::string& name = "CountryDetection") {
        auto scope = scene_->Build();
        engine::GameObject* object = scene_->CreateObject(name);
        object->AddComponent<CountryData>();
        auto* detection = object->AddComponent<CountryDetection>();
        detection->ipService = ipService;
        detection->geocodingService = geocodingService;
        detection->autoStart = autoStart;
        detection->saveCountryCode = true;
        return detection;
    }

    /// One frame as the app runs it: the scene, then the web client and the location service.
    void Step(float dt = 1.f / 60.f) {
        scene_->Step(dt);
        engine::WebClient::Current().Poll();
        engine::LocationService::Device().Update();
    }

    /// Steps until `done` holds or `maxSeconds` of frame time have passed; the frame time it took.
    double StepUntil(const std::function<bool()>& done, double maxSeconds) {
        const double start = engine::Time::realtimeSinceStartup;
        while (!done() && engine::Time::realtimeSinceStartup - start < maxSeconds) Step();
        return engine::Time::realtimeSinceStartup - start;
    }

    bool Logged(const std::string& part) const {
        for (const std::string& line : logLines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    engine::Scene& scene() { return *scene_; }

    std::vector<std::string> logLines;

private:
    std::unique_ptr<engine::Scene> scene_;
    engine::Log::Sink previousSink_;
    std::function<double()> previousClock_;
};
