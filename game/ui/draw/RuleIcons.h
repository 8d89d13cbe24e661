#pragma once

/// The icons of the rules of the night, one recognisable picture per rule type, registered by the names the
/// level file gives them:
///   rule_age "21+", rule_fake_id (a forged card), rule_drunk (a bottle), rule_homeless (a bundle on a
///   stick), rule_weapon (a knife), rule_fight (a fist and a burst), rule_bonus (a star), rule_xray (a
///   skull in a scanner's frame), and the dress code's garments rule_shirt, rule_pants, rule_shorts,
///   rule_dress, rule_blazer, rule_hat, rule_outfit (a whole outfit) and rule_clothing (a shirt on a
///   hanger);
/// and the board's own entries icon_fake_id and icon_sober.
///
/// Every icon sits on a rounded tile with a white rim. A garment is drawn in the sprite's tint, on a dark
/// tile with a white sticker border, so each of the clothes colours reads on it (black as much as white);
/// the other icons keep their own colours and take the tint as a whole (the pink-red of a shaking icon).
class RuleIcons {
public:
    static void Register();
};
