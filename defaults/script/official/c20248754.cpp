// 2 Level 4 monsters. Once per turn: you can discard 1 Plunder Patroll card, then target 1 face-up
// Effect Monster your opponent controls; banish it, then you can add 1 Plunder Patroll Spell or
// Trap from your Deck to your hand. While this card is equipped with a Plunder Patroll card, this
// effect becomes a Quick Effect. If a face-up Plunder Patroll card you control would be destroyed
// by battle or card effect, you can detach 1 material from this card instead.
#include "families/plunder_patroll.h"

namespace c20248754 {

constexpr Passcode id = 20248754;

static bool ignition_con(Effect e) { return !plunder_patroll::IsEquippedWithOne(e.GetHandler()); }
static bool quick_con(Effect e) { return plunder_patroll::IsEquippedWithOne(e.GetHandler()); }

static Query banished(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_EFFECT) && c.IsAbleToRemove();
  });
}

static bool rmtg(const Call& call) {
  if (call.IsProbe()) return step::CanTarget(call, banished(call));
  Group g = step::Target(call.tp, HINTMSG_REMOVE, banished(call));
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(g));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void rmop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::Remove(tc, POS_FACEUP, REASON_EFFECT) == 0) return;
  Query searched = Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return plunder_patroll::Is(c) && c.IsSpellTrap() && c.IsAbleToHand();
  });
  Card card = step::OfferFollowUp(call.tp, aux::Stringid(id, 2), HINTMSG_ATOHAND, searched);
  if (card && step::AddToHand(call.tp, card) > 0) Duel::ShuffleDeck(call.tp);
}

static bool protects(Effect e, Card c) {
  return c.IsFaceup() && plunder_patroll::Is(c) && c.IsControler(e.GetHandlerPlayer()) &&
         c.IsOnField() && c.IsReason(REASON_BATTLE | REASON_EFFECT) && !c.IsReason(REASON_REPLACE);
}

static bool reptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return call.eg.IsExists([e = call.e](Card d) { return protects(e, d); }) &&
           c.CheckRemoveOverlayCard(call.tp, 1, REASON_EFFECT);
  }
  return Duel::SelectEffectYesNo(call.tp, c, aux::SystemString(96));
}

static void repop(const Call& call) {
  call.Handler().RemoveOverlayCard(call.tp, 1, 1, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 4, .count = 2});

  Effect banish = Ignition(c, LOCATION_MZONE)
                      .SetDescription(aux::Stringid(id, 0))
                      .SetCategory(CATEGORY_REMOVE | CATEGORY_TOHAND | CATEGORY_SEARCH)
                      .SetProperty(EFFECT_FLAG_CARD_TARGET)
                      .SetCountLimit(1, id)
                      .SetCondition(ignition_con)
                      .SetCost(plunder_patroll::DiscardCost())
                      .SetTarget(rmtg)
                      .SetOperation(rmop)
                      .Register();
  banish.Clone()
      .SetType(EFFECT_TYPE_QUICK_O)
      .SetCode(EVENT_FREE_CHAIN)
      .SetDescription(aux::Stringid(id, 1))
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCondition(quick_con)
      .Register();

  Watcher(c, LOCATION_MZONE, EFFECT_DESTROY_REPLACE)
      .SetTarget(reptg)
      .SetValue(protects)
      .SetOperation(repop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PLUNDER_PATROLL}};
}

}  // namespace c20248754
