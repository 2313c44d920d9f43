// If this card is Special Summoned by the effect of a "Gladiator Beast" monster: target 1 Set card
// in a Spell & Trap Zone; destroy it. At the end of your Battle Phase, if this card battled:
// discard 1 card, or shuffle this card into the Deck.
#include "families/gladiator.h"

namespace c29590752 {

constexpr Passcode id = 29590752;

static bool desfilter(Card c) { return c.IsFacedown() && c.GetSequence() != 5; }

static bool destg(const Call& call) {
  return step::TargetIfAny(call, CATEGORY_DESTROY, HINTMSG_DESTROY,
                           Both(LOCATION_SZONE).Where(desfilter));
}

static void desop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && tc.IsFacedown()) Duel::Destroy(tc, REASON_EFFECT);
}

static bool tdcon(const Call& call) {
  return call.Handler().GetBattledGroupCount() > 0 && Duel::IsTurnPlayer(call.tp);
}

static bool tdtg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return !c.HasFlagEffect(id + 1);
  c.RegisterFlagEffect(id + 1, RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_BATTLE,
                       {.property = EFFECT_FLAG_OATH});
  return step::Declare(call, CATEGORY_HANDES, CardsFrom(1, call.tp, LOCATION_NONE));
}

static void tdop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  if (Duel::GetFieldGroupCount(call.tp, LOCATION_HAND) > 0 &&
      Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    Duel::DiscardHand(call.tp, {}, 1, 1, REASON_EFFECT | REASON_DISCARD);
  } else {
    Duel::SendtoDeck(c, SEQ_DECKSHUFFLE, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(aux::gbspcon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_BATTLE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_HANDES | CATEGORY_TODECK)
      .SetCondition(tdcon)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29590752
