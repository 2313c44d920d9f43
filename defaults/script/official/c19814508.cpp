// Each time a U.A. monster is Normal Summoned to your field: you can add 1 U.A. monster from your
// Deck to your hand. Once per turn, if a U.A. monster is Special Summoned to your field: all
// monsters you control gain 500 ATK.
#include "families/ua.h"

namespace c19814508 {

constexpr Passcode id = 19814508;

static Query searched(const Call& call) { return Own(call.tp, LOCATION_DECK).Where(ua::IsMonster); }

// Whether the summoned monster is a U.A. monster of yours is read at its summon: one that has moved
// on before the search is offered (banished, gone back to its owner) was still summoned so.
static bool thcon(const Call& call) {
  return step::KeepEventCards(
      call, [tp = call.tp](Card summoned) { return ua::Is(summoned) && summoned.IsControler(tp); });
}

static bool thtg(const Call& call) {
  if (call.IsProbe() && step::CountKeptEventCards(call) == 0) return false;
  return step::FindOrDeclare(call, CATEGORY_TOHAND, searched(call).Where(&Card::IsAbleToHand),
                             PLAYER_0);
}

static bool atkcon(const Call& call) {
  return call.eg.IsExists(
      [tp = call.tp](Card c) { return c.IsFaceup() && ua::Is(c) && c.IsControler(tp); });
}

static void atkop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  for (Card monster : Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup))) {
    step::Give(c, monster, EFFECT_UPDATE_ATTACK, 500);
  }
}

static void initial_effect(Card c) {
  Activation(c).Register();

  OptionalTrigger(c, LOCATION_FZONE, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SearchIfRelated(searched))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .Register();

  ForcedTrigger(c, LOCATION_FZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1)
      .SetCondition(atkcon)
      .SetOperation(atkop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_UA}}; }

}  // namespace c19814508
