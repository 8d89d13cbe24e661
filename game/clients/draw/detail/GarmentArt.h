#pragma once

#include "game/clients/draw/detail/FigureLook.h"

#include <vector>

namespace client_draw {

class Pen;
struct Skeleton;

/// One sleeve layer on an arm, outermost last.
struct Sleeve {
    const char* tag = "";
    Color color;
    float length = 1;  ///< 0..1 of the arm from the shoulder
    float extra = 3;   ///< how much wider than the arm
    bool cuff = false; ///< a ribbed or turned-back cuff at the end
};

// Each piece is drawn in the figure's centimetres (see Skeleton). Variants beyond the drawn ones wrap.
/// The neck, which bends towards the swaying head, drawn before the body.
void DrawNeck(const Pen& pen, const Skeleton& sk, Color skin);
/// The bare body under the clothes: legs and torso (the arms come with their sleeves).
void DrawBodySkin(const Pen& pen, const Skeleton& sk, Color skin);
void DrawShoes(const Pen& pen, const Skeleton& sk, const Garment& g, bool female, Color skin, float turn);
void DrawBareFeet(const Pen& pen, const Skeleton& sk, Color skin);
void DrawTrousers(const Pen& pen, const Skeleton& sk, const Garment& g);
void DrawShorts(const Pen& pen, const Skeleton& sk, const Garment& g);
void DrawShirt(const Pen& pen, const Skeleton& sk, const Garment& g, bool back);
void DrawSweater(const Pen& pen, const Skeleton& sk, const Garment& g, bool back);
void DrawDress(const Pen& pen, const Skeleton& sk, const Garment& g, bool back);
void DrawBlazer(const Pen& pen, const Skeleton& sk, const Garment& g, bool back);
/// The sleeves each worn top gives an arm.
void AddSleeves(std::vector<Sleeve>& out, const Look& look);
/// Both arms with their sleeves and the hands; the card when the client holds it out.
void DrawArms(const Pen& pen, const Skeleton& sk, Color skin, const std::vector<Sleeve>& sleeves,
              const Pose& pose, bool card, Color glove = Color::clear());
/// The necklace (accessory 0) and the bag (accessory 2); glasses sit on the face.
void DrawBodyAccessories(const Pen& pen, const Skeleton& sk, const Look& look, bool back);
/// The armed client's pistol in its holster on the belt.
void DrawWeapon(const Pen& pen, const Skeleton& sk);

} // namespace client_draw
