// If this card is Normal Summoned: you can Special Summon 1 non-Warrior GMX monster or 1 Level 3
// or lower Dinosaur monster from your Deck. If this card is Special Summoned by the effect of a
// monster: you can add 1 GMX Spell or Trap from your Deck to your hand. While a Dinosaur Fusion
// monster is on the field: you can shuffle this card into the Deck, and if you do, negate the
// effects of 1 other card on the field until the end of this turn. You can use each effect of this
// card's name only once per turn.
#include "families/gmx.h"

namespace c20049870 {

constexpr Passcode id = 20049870;

static bool summoned(Card c) {
  return (gmx::Is(c) && c.IsRaceExcept(RACE_WARRIOR)) || (gmx::IsDinosaur(c) && c.IsLevelBelow(3));
}

static bool gmx_spell_trap(Card c) { return gmx::Is(c) && c.IsSpellTrap(); }

static bool dinosaur_fusion(Card c) {
  return c.IsFaceup() && gmx::IsDinosaur(c) && c.IsFusionMonster();
}

static bool discon(const Call&) {
  return Duel::IsExistingMatchingCard(Both(LOCATION_MZONE).Where(dinosaur_fusion));
}

static Query negatable(const Call& call) {
  return Both(LOCATION_ONFIELD).Where(&Card::IsNegatable).Except(call.Handler());
}

static bool distg(const Call& call) {
  if (call.IsProbe()) {
    return call.Handler().IsAbleToDeck() && Duel::IsExistingMatchingCard(negatable(call));
  }
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(call.Handler()));
  Duel::SetOperationInfo(CATEGORY_DISABLE, CardsFrom(1, PLAYER_EITHER, LOCATION_ONFIELD));
  return true;
}

static void disop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SendtoDeck(c, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0 ||
      !c.IsLocation(LOCATION_DECK | LOCATION_EXTRA)) {
    return;
  }
  Card tc = step::SelectOne(call.tp, HINTMSG_NEGATE, negatable(call));
  if (!tc) return;
  Duel::HintSelection(tc);
  tc.NegateEffects(c, RESET_PHASE | PHASE_END, /*spells_and_traps=*/true);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Summon(Yours(LOCATION_DECK, summoned), {}, action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 0})
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Search(Yours(LOCATION_DECK, gmx_spell_trap)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(gmx::SummonedByMonsterEffect)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_TODECK | CATEGORY_DISABLE)
      .SetCountLimit(1, {id, 2})
      .SetCondition(discon)
      .SetTarget(distg)
      .SetOperation(disop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GMX}}; }

}  // namespace c20049870
