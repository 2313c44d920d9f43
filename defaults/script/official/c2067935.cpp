// If this card is Special Summoned by the effect of a "Gladiator Beast" monster: you can target 1
// "Gladiator" monster in your Graveyard; banish it, and this card's name becomes that monster's
// original name until the end of this turn. At the end of the Battle Phase, if this card battled:
// you can shuffle it into the Deck; Special Summon 1 "Gladiator" monster from your Deck, except
// one of this card's name.
#include "families/gladiator.h"

namespace c2067935 {

constexpr Passcode id = 2067935;

static bool rmfilter(Card c) {
  return c.IsMonster() && c.IsSetCard(SET_GLADIATOR) && c.IsAbleToRemove() &&
         aux::SpElimFilter(c, {.faceup = true});
}

static bool rmtg(const Call& call) {
  Query banishable =
      Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where(rmfilter).Except(call.Handler());
  return step::TargetAndDeclare(call, CATEGORY_REMOVE, HINTMSG_REMOVE, banishable);
}

static void rmop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  Passcode code = tc.GetOriginalCode();
  Duel::Remove(tc, POS_FACEUP, REASON_EFFECT);
  Card c = step::FaceupSelf(call);
  if (!c) return;
  step::Give(c, c, EFFECT_CHANGE_CODE, code, RESETS_STANDARD_PHASE_END, EFFECT_FLAG_CANNOT_DISABLE);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(aux::gbspcon)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();

  gladiator::AddRotation(c, id,
                         {.description = aux::Stringid(id, 1),
                          .replacement = SET_GLADIATOR,
                          .value = 112,
                          .counts_own_zone = true,
                          .mark_reset_count = 0});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_GLADIATOR}};
}

}  // namespace c2067935
