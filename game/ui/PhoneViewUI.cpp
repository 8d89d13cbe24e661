#include "game/ui/PhoneViewUI.h"

#include "engine/locale/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

void PhoneViewUI::Set(const std::string& day) {
    if (txtDay) txtDay->text = day;
}

void PhoneViewUI::Show(int day) {
    if (obj) obj->SetActive(true);
    Set(engine::Localization::Get("DAY") + " " + std::to_string(day));
}
