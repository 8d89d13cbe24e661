#pragma once

#include <string>
#include <vector>

/// The pictures of the weapon scanner, registered as sprites:
///   xray_lens (the handheld scanner's bezel around its window), xray_window (the window's blue glow and
///   scan lines), xray_crosshair (white, so its tint shows searching and found), xray_light (a round lamp,
///   tinted red or green), xray_skeleton (a body's bones as the scanner shows them), xray_hint (a finger
///   with the drag arrows of the first scan), and one picture per entry of the weapon catalogue.
class ScannerArt {
public:
    static void Register();
    /// The weapon pictures' sprite names, in catalogue order.
    static const std::vector<std::string>& WeaponSprites();
};
