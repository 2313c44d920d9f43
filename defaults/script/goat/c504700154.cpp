// Once this card has destroyed a monster by battle, negate the activation of a Spell or Trap Card
// that targets it, and destroy that card. Once it has destroyed 2 monsters by battle, you can
// Tribute it: Special Summon 1 copy of the named monster from your hand or Deck, ignoring its
// summoning conditions. If there is none, show your hand and Deck. The count restarts when it
// leaves the field or is turned face-down.
#include "families/goat.h"

namespace c504700154 {

constexpr Passcode id = 504700154;
constexpr Passcode kSummoned = 39711336;
constexpr Location kPlaces = LOCATION_HAND | LOCATION_DECK;

static int destroyed(Card c) { return c.GetFlagEffect(id + 1); }

static void count(const Call& call) {
  Card c = call.Handler();
  if (c.IsRelateToBattle()) {
    c.RegisterFlagEffect(id + 1, RESET_EVENT | RESETS_STANDARD, {.reset_count = 0});
  }
}

static bool negcon(const Call& call) {
  Card c = call.Handler();
  if (destroyed(c) == 0 || !call.re.IsHasProperty(EFFECT_FLAG_CARD_TARGET)) return false;
  Group targets = Duel::GetChainInfo(call.ev).target_cards;
  if (targets.empty() || !targets.IsContains(c)) return false;
  return call.re.IsHasType(EFFECT_TYPE_ACTIVATE);
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_NEGATE, TheCards(call.eg));
  if (call.re.GetHandler().IsRelateToEffect(call.re)) {
    Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(call.eg));
  }
  return true;
}

// Only directly above the activation that it answers.
static void negop(const Call& call) {
  if (Duel::GetCurrentChain() != call.ev + 1) return;
  if (Duel::NegateActivation(call.ev) && call.re.GetHandler().IsRelateToEffect(call.re)) {
    Duel::Destroy(call.eg, REASON_EFFECT);
  }
}

static bool spcon(const Call& call) { return destroyed(call.Handler()) >= 2; }

static bool sptg(const Call& call) {
  if (call.IsProbe()) return goat::FreeZonesWithout(call.tp, call.Handler()) > 0;
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(0, call.tp, kPlaces));
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card summoned = goat::SummonOrReveal(
      call, Own(call.tp, kPlaces).Where([](Card c) { return c.IsCode(kSummoned); }),
      {.ignore_conditions = true});
  if (summoned) summoned.CompleteProcedure();
}

static bool markcon(Effect e) { return destroyed(e.GetHandler()) >= 1; }

static void initial_effect(Card c) {
  Watcher(c, EVENT_BATTLE_DESTROYING).SetOperation(count).Register();

  ForcedQuick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetCategory(CATEGORY_DESTROY | CATEGORY_NEGATE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(spcon)
      .SetCost(Cost::SelfTribute)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  SingleEffect(c, kNegatesTraps)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(markcon)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kSummoned}}; }

}  // namespace c504700154
