// You can Special Summon this card from your hand; while it stays face-up on the field, you cannot
// Special Summon monsters, except Plant monsters. When your opponent activates a monster effect
// while you control a face-up Rikka monster (Quick Effect): you can shuffle this card from your
// hand or Graveyard into the Deck and Tribute 1 Plant monster; negate that effect. You can only use
// each effect of this card's name once per turn.
#include "card_script.h"

namespace c132308 {

constexpr Passcode id = 132308;

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call);
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SpecialSummon(c, call.tp) == 0) return;
  Effect lock = FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SPECIAL_SUMMON)
                    .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
                    .SetAbsoluteRange(call.tp, Side::You)
                    .SetTarget([](Effect, Card monster) { return !monster.IsRace(RACE_PLANT); })
                    .SetReset(RESET_EVENT | RESETS_STANDARD);
  c.RegisterEffect(lock, /*forced=*/true);
}

static bool negcon(const Call& call) {
  return call.rp == call.Opponent() && call.re.IsMonsterEffect() &&
         Duel::IsChainDisablable(call.ev) &&
         Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
           return c.IsFaceup() && c.IsSetCard(SET_RIKKA);
         }));
}

static TributeOptions tribute(Player tp) {
  return {.filter = [tp](Card c) { return c.IsRikkaReleasable(tp); }};
}

static bool negcost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return c.IsAbleToDeckAsCost() && Duel::CheckReleaseGroupCost(call.tp, tribute(call.tp));
  }
  Duel::SendtoDeck(c, SEQ_DECKSHUFFLE, REASON_COST);
  Duel::Release(Duel::SelectReleaseGroupCost(call.tp, tribute(call.tp)), REASON_COST);
  return true;
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return !call.re.GetHandler().IsDisabled();
  Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(call.eg));
  return true;
}

static void negop(const Call& call) { Duel::NegateEffect(call.ev); }

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Quick(c, LOCATION_HAND | LOCATION_GRAVE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DISABLE)
      .SetCountLimit(1, {id, 1})
      .SetCondition(negcon)
      .SetCost(negcost)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_RIKKA}}; }

}  // namespace c132308
