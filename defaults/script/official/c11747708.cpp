// Once per duel, while this card is in your Graveyard: you can banish 1 Plant monster from your
// Monster Zone or Graveyard; Special Summon this card, and its Level increases by that monster's
// Level.
#include "card_script.h"

namespace c11747708 {

constexpr Passcode id = 11747708;

static Query banishable(const Call& call) {
  bool room = step::HasRoom(call.tp);
  return Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Except(call.Handler()).Where([room](Card c) {
    return c.IsRace(RACE_PLANT) && c.HasLevel() && c.IsAbleToRemoveAsCost() &&
           aux::SpElimFilter(c, {.faceup = true}) && (room || c.IsInMainMZone());
  });
}

static bool spcost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(banishable(call));
  Card plant = step::SelectOne(call.tp, HINTMSG_REMOVE, banishable(call));
  Duel::Remove(plant, POS_FACEUP, REASON_COST);
  call.e.SetLabel(plant.GetLevel());
  return true;
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SpecialSummon(c, call.tp) != 1) return;
  step::Give(c, c, EFFECT_UPDATE_LEVEL, call.e.GetLabel(), RESET_EVENT | RESETS_STANDARD_DISABLE);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_DUEL)
      .SetCost(spcost)
      .Does(action::SummonSelfIntoFreedZone())
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11747708
