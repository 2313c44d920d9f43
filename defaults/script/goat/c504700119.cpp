// This card cannot be Normal Summoned or Set, and only an effect that ignores its summoning
// conditions can Special Summon it. At the start of the Damage Step, if this card attacks a
// face-down Defense Position monster: destroy that monster. You can Tribute this card: Special
// Summon 1 copy of the named dragon from your hand or Deck; it cannot attack this turn. If there is
// none, show your hand and Deck.
#include "families/goat.h"

namespace c504700119 {

constexpr Passcode id = 504700119;
constexpr Location kPlaces = LOCATION_HAND | LOCATION_DECK;

static bool descon(const Call& call) {
  Card target = Duel::GetAttackTarget();
  return Duel::GetAttacker() == call.Handler() && target && target.IsPosition(POS_FACEDOWN_DEFENSE);
}

static bool destg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::Declare(call, CATEGORY_DESTROY, TheCards(Duel::GetAttackTarget()));
}

static void desop(const Call&) {
  Card target = Duel::GetAttackTarget();
  if (target && target.IsRelateToBattle()) Duel::Destroy(target, REASON_EFFECT);
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return goat::FreeZonesWithout(call.tp, call.Handler()) > 0;
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, kPlaces));
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card summoned = goat::SummonOrReveal(
      call, Own(call.tp, kPlaces).Where([](Card c) { return c.IsCode(CARD_BLUEEYES_W_DRAGON); }));
  if (!summoned) return;
  summoned.RegisterEffect(SingleEffect(call.Handler(), EFFECT_CANNOT_ATTACK)
                              .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
                              .SetReset(RESETS_STANDARD_PHASE_END),
                          true);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  ForcedTrigger(c, EVENT_BATTLE_START)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCost(Cost::SelfTribute)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_BLUEEYES_W_DRAGON}};
}

}  // namespace c504700119
