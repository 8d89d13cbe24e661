#pragma once

namespace engine {
class Scene;
}

/// Dresses a built main scene for drawing: registers every sprite (`GameSprites::RegisterAll`), puts the
/// street (`BackdropRenderer`) and the velvet rope's posts (`StanchionRenderer`) under the backdrop, and
/// names the sprites of the few full-screen images the scene leaves plain (the admission glow, the rules
/// window's card, the results window's veil); writes the night's rules out on the rules window's card
/// (`RulesWindowArt`) and hides the message bubble while it is empty (`BubbleArt`). Safe to call again:
/// what is already there is kept.
void AttachWorldArt(engine::Scene& scene);
