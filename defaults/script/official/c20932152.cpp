// You can Special Summon this card from your hand by sending 1 other monster from your hand to the
// Graveyard. This card cannot be used as Synchro Material, except for a Synchro monster that lists
// a Synchron monster as material. It can stand in for the Tuner that such a monster names.
#include "families/synchron.h"

namespace c20932152 {

constexpr Passcode id = 20932152;

static Query sent(Card c) {
  return Own(c.GetControler(), LOCATION_HAND).Except(c).Where([](Card m) {
    return m.IsMonster() && m.IsAbleToGraveAsCost();
  });
}

static bool spcon(Effect, Card c) {
  return Duel::GetLocationCount(c.GetControler(), LOCATION_MZONE) > 0 &&
         Duel::IsExistingMatchingCard(sent(c));
}

static void spop(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_TOGRAVE, sent(call.c));
  if (card) Duel::SendtoGrave(card, REASON_COST);
}

static bool barred(Effect, Card synchro) {
  return synchro && !synchro.ListsArchetypeAsMaterial(SET_SYNCHRON);
}

static void initial_effect(Card c) {
  SummonProcedure(c, LOCATION_HAND).SetCondition(spcon).SetOperation(spop).Register();

  SingleEffect(c, EFFECT_CANNOT_BE_SYNCHRO_MATERIAL)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(barred)
      .Register();

  synchron::AddSubstituteTuner(c);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20932152
