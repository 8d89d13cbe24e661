#pragma once

#include "game/clients/Rule.h"

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {
class Renderer;
class MaterialPropertyBlock;
} // namespace engine

class Character_Settings;

/// The garments of one client body: which style of each kind is worn and in which colour. A style is an
/// index into the renderer list of its kind (any negative value wears nothing of that kind); a colour is
/// an index into `Character_Settings::m_clothesColors`, that is a `Rule::Colors` value 0..12.
/// `UpdatePropertyBlocks` shows the worn renderers and gives each its "_MainColor" and "_SelectedChannel".
class Clothes_PropertyBlock : public engine::Component {
public:
    /// One entry of the bottoms list: trousers or shorts and the renderer that draws them.
    struct Clothes {
        Rule::ClotheType clotheType = Rule::ClotheType::pants; ///< `pants` or `shorts`
        engine::Renderer* m_renderer_bottoms = nullptr;
    };

    Clothes_PropertyBlock();
    ~Clothes_PropertyBlock() override;

    std::shared_ptr<Character_Settings> m_character_Settings; ///< the shared colour tables
    std::vector<engine::Renderer*> m_renderer_topsFront;      ///< blazers, worn over the shirt
    std::vector<engine::Renderer*> m_renderer_topsPost;       ///< shirts
    std::vector<engine::Renderer*> m_renderer_lssweater; ///< long-sleeve sweaters, worn instead of a shirt
    std::vector<Clothes> m_renderer_bottoms;             ///< trousers first, then shorts
    std::vector<engine::Renderer*> m_renderer_shoes;
    std::vector<engine::Renderer*> m_renderer_accesories; ///< the first two can be worn together (style 2)
    std::vector<engine::Renderer*> m_renderer_dresses;
    std::vector<engine::Renderer*> m_renderer_hats;

    int m_color_topFront = 0, m_style_topFront = 0; ///< blazer
    int m_color_topPost = 0, m_style_topPost = 0;   ///< shirt (the colour is the sweater's too)
    int m_style_lsSweater = -1;                     ///< sweater
    int m_color_bottom = 0, m_style_bottom = 0;     ///< trousers or shorts
    int m_color_shoes = 0, m_style_shoes = 0;
    int m_color_accesories = 0, m_style_accesories = 0; ///< style 2: the first two together
    int m_color_dresses = 0, m_style_dresses = 0;
    int m_color_hat = 0, m_style_hat = 0;

    /// Shows the chosen garments in their colours. Does nothing without colour tables.
    void UpdatePropertyBlocks();
    /// Random garments and colours.
    void RandomizeCharacter();
    /// A coordinated random colour scheme (neutral shirt with a strong bottom, and so on).
    void RandomColor();
    /// The armed client's outfit: shoes 0, accessories 0, some blazer, always in black.
    void SetEdgy(bool isOn);

    void SetTopFront(int style);
    void SetTopPost(int style);
    void SetLongSleeveSwater(int style);
    void SetBottoms(int style);
    void SetShoes(int style);
    void SetAccesories(int style);
    void SetHat(int style);

    void OverrideShirtColor(int color);
    void OverrideBlazerColor(int color);
    /// Also puts on one of the trousers (not shorts) and tells the client it has chosen its trousers.
    void OverridePantsColor(int color);
    void OverrideShortsColor(int color);
    void OverrideDressColor(int color);
    void OverrideShoeColor(int color);
    void OverrideHatColor(int color);
    /// Shoes, bottom and dress, shirt and blazer each take a colour drawn from `col`.
    void OnlyTheseColors(const std::vector<int>& col);

    /// The number of trousers (`pants`) entries at the head of the bottoms list.
    int PantsCount() const;

protected:
    void OnEnable() override;

private:
    std::unique_ptr<engine::MaterialPropertyBlock> m_properties; ///< the working block
};
