// If this card is Normal Summoned: you can Special Summon 1 DARK Vampire monster from your hand or
// Deck, except a card of this name; for the rest of this turn, only that monster can attack. This
// card can only be used as Xyz Material for the Xyz Summon of a DARK Xyz monster.
#include "card_script.h"

namespace c14212201 {

constexpr Passcode id = 14212201;

static Query called(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK)
      .Where([summonable = step::Summonable(call)](Card c) {
        return !c.IsCode(id) && c.IsSetCard(SET_VAMPIRE) && c.IsAttribute(ATTRIBUTE_DARK) &&
               summonable(c);
      });
}

static bool sptg(const Call& call) { return step::FindToSummon(call, called(call), PLAYER_0); }

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card vampire = step::SelectOne(call.tp, HINTMSG_SPSUMMON, called(call));
  if (!vampire || Duel::SpecialSummon(vampire, call.tp) == 0) return;
  FieldEffect(call.Handler(), EFFECT_CANNOT_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetLabel(vampire.GetFieldID())
      .SetTarget([](Effect e, Card other) { return other.GetFieldID() != e.GetLabel(); })
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 1));
}

static bool xyzlimit(Effect, Card xyz) { return xyz && !xyz.IsAttribute(ATTRIBUTE_DARK); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  SingleEffect(c, EFFECT_CANNOT_BE_XYZ_MATERIAL)
      .SetProperty(EFFECT_FLAG_UNCOPYABLE | EFFECT_FLAG_CANNOT_DISABLE)
      .SetValue(xyzlimit)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_VAMPIRE}};
}

}  // namespace c14212201
