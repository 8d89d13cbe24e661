#include "game/clients/Character_Settings.h"

using engine::Color;

std::shared_ptr<Character_Settings> Character_Settings::CreateDefault() {
    auto s = std::make_shared<Character_Settings>();
    // Skin tones from pale to deep; blush and the drunk nose follow each tone, so a dark skin gets a
    // dark flush rather than a pink patch.
    s->m_skinColors = {Color::Hex(0xFCE3D2), Color::Hex(0xF5D0B5), Color::Hex(0xEBBD98),
                       Color::Hex(0xD9A47A), Color::Hex(0xC38A5E), Color::Hex(0xA26B43),
                       Color::Hex(0x7D4E2F), Color::Hex(0x5A3620)};
    s->m_blushColors = {Color::Hex(0xF7B5B0), Color::Hex(0xF0A79A), Color::Hex(0xE39A84),
                        Color::Hex(0xD48A6C), Color::Hex(0xBF7556), Color::Hex(0x9E5A3E),
                        Color::Hex(0x7A412B), Color::Hex(0x58301F)};
    s->m_drunkNoseColors = {Color::Hex(0xF2727A), Color::Hex(0xEB6A6A), Color::Hex(0xDD6258),
                            Color::Hex(0xCC5A48), Color::Hex(0xB84E3A), Color::Hex(0x99412D),
                            Color::Hex(0x7A3324), Color::Hex(0x5C261B)};
    s->m_eyesColors = {Color::Hex(0x4A2C17), Color::Hex(0x6B3E1E), Color::Hex(0x8C5A2B), Color::Hex(0x2E1B0E),
                       Color::Hex(0x3D7A3A), Color::Hex(0x6E8C3A), Color::Hex(0x3A6FA8), Color::Hex(0x6FA3D6),
                       Color::Hex(0x7C8C99), Color::Hex(0x9C7A3C)};
    s->m_hairColors = {Color::Hex(0x1A1410), Color::Hex(0x3B2516), Color::Hex(0x5C3A21), Color::Hex(0x8A5A2E),
                       Color::Hex(0xB5813F), Color::Hex(0xE0C07A), Color::Hex(0xF0DFA8), Color::Hex(0xA33A1E),
                       Color::Hex(0xC9561F), Color::Hex(0x9E9E9E), Color::Hex(0xE8E8E8), Color::Hex(0x6A3DA8),
                       Color::Hex(0xE0569C)};
    // Indexed by the dress code's colour values, so each entry must read as its name at a glance:
    // white, black, grey, red, yellow, limeGreen, orange, green, cyan, blue, marineBlue, purple, pink.
    s->m_clothesColors = {Color::Hex(0xF4F4F4), Color::Hex(0x1C1C20), Color::Hex(0x8E8E93),
                          Color::Hex(0xD7262B), Color::Hex(0xF7D21C), Color::Hex(0xA6E22E),
                          Color::Hex(0xF4861A), Color::Hex(0x1E8A3C), Color::Hex(0x22C7DC),
                          Color::Hex(0x1F6FE5), Color::Hex(0x1A2858), Color::Hex(0x7B2FBF),
                          Color::Hex(0xF26BAE)};
    return s;
}

std::shared_ptr<Character_Settings> Character_Settings::Default() {
    static const std::shared_ptr<Character_Settings> shared = CreateDefault();
    return shared;
}
