#pragma once

namespace engine {
class Scene;
}

class Custom_Ads_AB_Test;
class OneButtonDialog;
class RewardedVideoOverlay;

/// The screens of the outside services, drawn over everything else.
struct ServiceOverlaysRefs {
    RewardedVideoOverlay* video = nullptr;
    OneButtonDialog* dialog = nullptr;
    Custom_Ads_AB_Test* remoteVariables = nullptr;
};

/// Builds two canvases above the game's own, kept stable for automation:
///   AdCanvas       the rewarded video ("AdCanvas/Video": Picture, Badge, Brand, Tagline, Timer (Ring,
///                  Seconds), Status, BtnClose) and the ad service's test screen ("AdCanvas/TestScreen":
///                  Title, Lines, BtnClose)
///   DialogCanvas   the one-button dialog ("DialogCanvas/Dialog/Card": Title, Message, BtnOK)
/// and the reader of the remote variables ("Custom_Ads_AB_Test").
ServiceOverlaysRefs BuildServiceOverlays(engine::Scene& scene);
