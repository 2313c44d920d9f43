// Once per turn, if a monster without effects is Special Summoned face-up: you can target 1 card
// your opponent controls; destroy it. If this card is destroyed by your opponent's card effect: you
// can Special Summon 1 monster without effects from your hand, Deck or Graveyard.
#include "card_script.h"

namespace c16165939 {

constexpr Passcode id = 16165939;

static bool descon(const Call& call) {
  return call.eg.IsExists([](Card c) { return c.IsFaceup() && c.IsNonEffectMonster(); });
}

static bool destg(const Call& call) {
  if (call.chkc) return call.chkc->IsOnField() && call.chkc->IsControler(call.Opponent());
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY,
                                Opposing(call.tp, LOCATION_ONFIELD));
}

static void desop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  if (Card tc = step::RelatedTarget(call)) Duel::Destroy(tc, REASON_EFFECT);
}

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return call.rp == call.Opponent() && c.IsReason(REASON_EFFECT) &&
         c.IsPreviousControler(call.tp) && c.IsPreviousLocation(LOCATION_SZONE);
}

constexpr Location kSources = LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE;

static Query plain_monsters(const Call& call) {
  return step::GraveGuarded(call, Own(call.tp, kSources).Where(&Card::IsNonEffectMonster));
}

// The summon is declared for no player.
static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonOne(call, plain_monsters(call));
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, kSources));
}

static void initial_effect(Card c) {
  Activation(c).Register();
  OptionalTrigger(c, LOCATION_SZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
  OptionalTrigger(c, EVENT_DESTROYED)
      .Does(action::Summon(plain_monsters))
      .AddProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetTarget(sptg)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16165939
