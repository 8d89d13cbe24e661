#pragma once

namespace engine {
class GameObject;
}
namespace scenes_detail {
class UiBuilder;
}

class ScoreWindow;
class UIManager;

/// The screens between shifts, under `canvas` and behind the gameplay screen:
///   MainMenu (the home world: RoomDecorations, the room the decorations are built into, and BouncerSofa),
///   BouncerJobOffer (the phone view: Phone/BtnApply takes the job, Phone/BtnBack goes home),
///   BouncerNightClub (the club view before a shift),
///   MainMenuCanvas (BtnPlay labelled with the next day, BtnSettings, the counters Money and Stars, and
///   DeveloperMenu with BtnUnlockAll and BtnBonusLevel, shown under `--dev` only).
void BuildHomeScreens(scenes_detail::UiBuilder& ui, engine::GameObject* canvas, UIManager& uim);

/// The windows over a shift, built after the gameplay screen and the results so they cover them:
///   the places of BonusGameplay and ConfirmationCanvas (filled by their screens),
///   PauseWindow (Card/BtnResume, Card/BtnHome, Card/BtnSettings), SettingsWindow (Card/BtnClose), and the
///   results window's way on, ScoreWindow/Controls (BtnNext, BtnReplay, BtnHome). Names every screen for
///   the state dump.
void BuildFlowWindows(scenes_detail::UiBuilder& ui, engine::GameObject* canvas, UIManager& uim);
