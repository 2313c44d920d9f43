// If you Normal or Special Summon a Secret Six Samurai monster: you can Special Summon this card
// from your hand (once per turn). Once per turn: you can banish 1 Level 4 or lower Six Samurai
// monster from your Graveyard; until the end of this turn, this card's Level, Attribute, ATK and
// DEF become the same as that monster's.
#include "families/six_samurai.h"

namespace c15327215 {

constexpr Passcode id = 15327215;

static bool spcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_SECRET_SIX_SAMURAI) && c.IsSummonPlayer(tp);
  });
}

static Query banished(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return six_samurai::Is(c) && c.IsLevelBelow(4) && c.IsAbleToRemoveAsCost();
  });
}

static bool copycost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(banished(call));
  Card card = step::SelectOne(call.tp, HINTMSG_REMOVE, banished(call));
  Duel::Remove(card, POS_FACEUP, REASON_COST);
  call.e.SetLabelObject(card);
  return true;
}

static void copyop(const Call& call) {
  Card c = step::FaceupSelf(call);
  Card copied = call.e.GetLabelObject<Card>();
  if (!c || !copied) return;
  int level = copied.GetLevel();
  Attribute attribute = copied.GetAttribute();
  int attack = copied.GetAttack(), defense = copied.GetDefense();
  step::Give(c, c, EFFECT_CHANGE_LEVEL_FINAL, level, RESETS_STANDARD_DISABLE_PHASE_END);
  step::Give(c, c, EFFECT_CHANGE_ATTRIBUTE, attribute, RESETS_STANDARD_DISABLE_PHASE_END);
  step::Give(c, c, EFFECT_SET_ATTACK_FINAL, attack, RESETS_STANDARD_DISABLE_PHASE_END);
  step::Give(c, c, EFFECT_SET_DEFENSE_FINAL, defense, RESETS_STANDARD_DISABLE_PHASE_END);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .SetCost(copycost)
      .SetOperation(copyop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_SECRET_SIX_SAMURAI, SET_SIX_SAMURAI}};
}

}  // namespace c15327215
