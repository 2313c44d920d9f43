// Pendulum Effect: you cannot Pendulum Summon monsters, except Deskbot monsters. If this card in
// the Pendulum Zone is destroyed: you can target 1 Deskbot monster in your Graveyard; Special
// Summon it. You can only use this effect of this card's name once per turn.
// Monster Effect: gains 500 ATK for each face-up Deskbot card in your Extra Deck. If this card is
// Normal or Special Summoned: you can target 1 Spell/Trap on the field; destroy it.
#include "families/deskbot.h"

namespace c10117149 {

constexpr Passcode id = 10117149;

static int atkval(Effect, Card c) {
  return 500 * Duel::GetMatchingGroupCount(
                   Own(c.GetControler(), LOCATION_EXTRA).Where(deskbot::IsFaceupMember));
}

static bool spcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_PZONE); }

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return deskbot::IsMember(c) && c.IsMonster();
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe() && !call.chkc && !step::HasRoom(call.tp)) return false;
  return step::TargetToSummon(call, revived(call));
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  deskbot::PendulumSummonsOnlyDeskbots(c).AddProperty(EFFECT_FLAG_CANNOT_NEGATE).Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::DestroyTarget(Anyones(LOCATION_ONFIELD, &Card::IsSpellTrap)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(step::SummonTarget)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DESKBOT}};
}

}  // namespace c10117149
