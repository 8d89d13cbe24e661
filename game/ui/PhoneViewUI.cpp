#include "game/ui/PhoneViewUI.h"

#include "game/progression/JobOffers.h"

#include "engine/locale/Localization.h"
#include "engine/ui/Text.h"

void PhoneViewUI::Set(const std::string& day) {
    if (txtDay) txtDay->text = day;
}

void PhoneViewUI::Show(int day) {
    Set(engine::Localization::Get("DAY") + " " + std::to_string(day));
    if (jobOffer) jobOffer->FirstOption();
}
