// Cannot be used as Synchro or Xyz Material, except for the summon of a Magikey monster. While you
// control a face-up Magikey monster, you can reveal this card in your hand; this turn, you can
// Normal Summon 1 Magikey monster in addition to your Normal Summon. You can use this effect only
// once per turn. If this card is Normal Summoned: you can target 1 Level 4 or lower Normal or
// Magikey monster in your Graveyard; Special Summon it in Defense Position. You can use this effect
// of this card's name only once per turn.
#include "families/magikey.h"

namespace c15983048 {

constexpr Passcode id = 15983048;

static bool matlimit(Effect, Card summoned) { return summoned && !magikey::Is(summoned); }

static bool sumcon(const Call& call) {
  return Duel::IsPlayerCanAdditionalSummon(call.tp) &&
         Duel::IsExistingMatchingCard(
             Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter(magikey::Is)));
}

static bool sumcost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return !Duel::HasFlagEffect(call.tp, id) && !c.IsPublic();
  Duel::ConfirmCards(call.Opponent(), c);
  return true;
}

static bool sumtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanSummon(call.tp);
  return true;
}

static void sumop(const Call& call) {
  FieldEffect(call.Handler(), EFFECT_EXTRA_SUMMON_COUNT)
      .SetDescription(aux::Stringid(id, 2))
      .SetTargetRange(LOCATION_HAND | LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction(magikey::Is))
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  Duel::RegisterFlagEffect(call.tp, id, RESET_PHASE | PHASE_END);
}

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return magikey::IsNormalOrMagikey(c) && c.IsLevelBelow(4);
  });
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_CANNOT_BE_SYNCHRO_MATERIAL)
      .SetProperty(EFFECT_FLAG_UNCOPYABLE | EFFECT_FLAG_CANNOT_DISABLE)
      .SetValue(matlimit)
      .RegisterWithClones({EFFECT_CANNOT_BE_XYZ_MATERIAL});

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(sumcon)
      .SetCost(sumcost)
      .SetTarget(sumtg)
      .SetOperation(sumop)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, id)
      .Does(action::SummonTarget(revived, {.position = POS_FACEUP_DEFENSE}))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MAGIKEY}};
}

}  // namespace c15983048
