#pragma once

/// Every procedural sprite the door's scene draws, registered in `engine::SpriteLibrary` under the names the
/// scene, the level file and the game's components give their images: the rule icons, the HUD's pieces
/// and the four backdrops. Registering again replaces the same sprites, so it may run more than once.
class GameSprites {
public:
    static void RegisterAll();
};
