// You can discard this card and 1 other Tuner; add 1 Synchron monster from your Deck to your hand.
// If this card is sent to the Graveyard as Synchro Material: you can target 1 Tuner in your
// Graveyard; Special Summon it in Defense Position, but it cannot activate its effects this turn.
// You can use each effect of this card's name only once per turn.
#include "families/synchron.h"

namespace c11069680 {

constexpr Passcode id = 11069680;

static Query tuners(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Except(call.Handler()).Where([](Card c) {
    return c.IsType(TYPE_TUNER) && c.IsDiscardable();
  });
}

static bool thcost(const Call& call) {
  if (call.IsProbe()) {
    return call.Handler().IsDiscardable() && Duel::IsExistingMatchingCard(tuners(call));
  }
  Group discarded = step::Select(call.tp, HINTMSG_DISCARD, tuners(call));
  discarded.AddCard(call.Handler());
  Duel::SendtoGrave(discarded, REASON_DISCARD | REASON_COST);
  return true;
}

static bool searched(Card c) { return synchron::Is(c) && c.IsMonster(); }

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where([summonable = step::Summonable(call, {.position = POS_FACEUP_DEFENSE})](Card c) {
        return c.IsType(TYPE_TUNER) && summonable(c);
      });
}

static bool sptg(const Call& call) {
  if (call.chkc) return revived(call).Matches(call.chkc);
  if (call.IsProbe()) return step::HasRoom(call.tp) && step::CanTarget(call, revived(call));
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, revived(call));
}

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && Duel::SpecialSummonStep(tc, call.tp, {.position = POS_FACEUP_DEFENSE})) {
    synchron::LockEffectsThisTurn(call.Handler(), tc);
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(thcost)
      .Does(action::Search(Yours(LOCATION_DECK, searched), action::Chosen::kForNoPlayer))
      .Register();

  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(step::SentAsSynchroMaterial)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SYNCHRON}};
}

}  // namespace c11069680
