#include "game/ui/PhoneViewUI.h"

#include "engine/scene/GameObject.h"

#include "game/progression/JobOffers.h"

#include "engine/locale/Localization.h"
#include "engine/ui/Text.h"

void PhoneViewUI::Set(const std::string& day) {
    if (txtDay) txtDay->text = day;
}

void PhoneViewUI::Show(int day) {
    // The club puts the phone away; the next day's visit takes it out again.
    if (obj) obj->SetActive(true);
    Set(engine::Localization::Get("DAY") + " " + std::to_string(day));
    if (jobOffer) jobOffer->FirstOption();
}
