// 1 Tuner + 1 or more non-Tuner Machine monsters
// When this card is Synchro Summoned: you can Special Summon 1 Karakuri monster from your Deck.
// Once per turn: you can target 1 monster on the field; change its battle position.
#include "families/karakuri.h"

namespace c23874409 {

constexpr Passcode id = 23874409;

static bool changeable(Card c) { return c.IsCanChangePosition(); }

static bool postg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_POSITION, HINTMSG_POSCHANGE,
                                Both(LOCATION_MZONE).Where(changeable));
}

static void posop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) step::SwitchPosition(tc);
}

static void initial_effect(Card c) {
  karakuri::AddSynchroProcedure(c);
  karakuri::AddSummonFromDeck(c, id);
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_POSITION)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_KARAKURI}};
}

}  // namespace c23874409
