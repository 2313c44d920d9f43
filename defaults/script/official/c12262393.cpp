// If this card is Normal or Special Summoned: you can send 1 Level 4 or lower Magnet Warrior
// monster from your Deck to the Graveyard. You can use this effect of this card's name only once
// per turn. If this card is sent to the Graveyard: you can banish 3 Level 4 or lower Magnet Warrior
// monsters from your field or Graveyard, except cards of this name; Special Summon 1 75347539 from
// your hand or Deck, ignoring its Summoning conditions. You can use this effect of this card's name
// only once per turn.
#include "families/magnet_warrior.h"

namespace c12262393 {

constexpr Passcode id = 12262393;
constexpr Passcode kGiant = 75347539;

static Group spent(const Call& call) {
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where([](Card c) {
    return magnet_warrior::IsLowMonster(c) && !c.IsCode(id) && c.IsAbleToRemoveAsCost() &&
           aux::SpElimFilter(c, {.faceup = true});
  }));
}

static bool spcost(const Call& call) {
  Pick three = {.min = 3, .check = aux::ChkfMMZ(call.tp, 1), .hint = HINTMSG_REMOVE};
  Group pool = spent(call);
  if (call.IsProbe()) return aux::CanSelectGroup(pool, three);
  Group picked = aux::SelectUnselectGroup(call.tp, pool, three);
  Duel::Remove(picked, POS_FACEUP, REASON_COST);
  return true;
}

static Query giants(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK)
      .Where([summonable = step::Summonable(call, {.ignore_conditions = true})](Card c) {
        return c.IsCode(kGiant) && summonable(c);
      });
}

static bool sptg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_SPECIAL_SUMMON, giants(call), PLAYER_0);
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card giant = step::SelectOne(call.tp, HINTMSG_SPSUMMON, giants(call));
  if (giant) Duel::SpecialSummon(giant, call.tp, {.ignore_conditions = true});
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SendToGrave(Yours(LOCATION_DECK, magnet_warrior::IsLowMonster),
                                action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kGiant},
          .listed_series = {SET_MAGNET_WARRIOR}};
}

}  // namespace c12262393
