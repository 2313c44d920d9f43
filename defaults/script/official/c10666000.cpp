// 2 or more Level 8 monsters. Once per turn, during your Standby Phase: you can attach 1 card from
// your opponent's Graveyard to this card as material. If this card is Xyz Summoned: you can look at
// your opponent's Extra Deck and send 1 card from it to the Graveyard. Once per turn: you can
// detach 1 material from this card, then target 1 card your opponent controls; destroy it, and if
// you do, your opponent takes damage equal to half the ATK of a face-up monster so destroyed. You
// can use each of the last two effects of this card's name only once per turn.
#include "families/number.h"

namespace c10666000 {

constexpr Passcode id = 10666000;

static bool matcon(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

static bool mattg(const Call& call) {
  if (call.IsProbe()) return Duel::GetFieldGroupCount(call.Opponent(), LOCATION_GRAVE) > 0;
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, CardsFrom(1, call.Opponent(), LOCATION_GRAVE));
  return true;
}

static void matop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  Card card = step::SelectOne(call.tp, HINTMSG_XMATERIAL, Opposing(call.tp, LOCATION_GRAVE));
  if (!card) return;
  Duel::HintSelection(card);
  Duel::Overlay(c, card);
}

static bool tgcon(const Call& call) { return call.Handler().IsXyzSummoned(); }

static Query sendable(const Call& call) {
  return Opposing(call.tp, LOCATION_EXTRA).Where(&Card::IsAbleToGrave);
}

static bool tgtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(sendable(call));
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.Opponent(), LOCATION_EXTRA));
  return true;
}

static void tgop(const Call& call) {
  Group extra = Duel::GetFieldGroup(call.Opponent(), LOCATION_EXTRA);
  if (extra.empty()) return;
  Duel::ConfirmCards(call.tp, extra);
  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, sendable(call));
  if (sent) Duel::SendtoGrave(sent, REASON_EFFECT);
  Duel::ShuffleExtra(call.Opponent());
}

static int half_attack(Card c) { return c.IsMonster() && c.IsFaceup() ? Half(c.GetAttack()) : 0; }

static bool destg(const Call& call) {
  Query cards = Opposing(call.tp, LOCATION_ONFIELD);
  if (call.IsProbe()) return step::CanTarget(call, cards);
  Card tc = step::Target(call.tp, HINTMSG_DESTROY, cards).GetFirst();
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(tc, call.tp));
  if (tc.IsMonster()) {
    if (tc.IsFaceup()) {
      Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), half_attack(tc)));
    } else {
      Duel::SetPossibleOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), 0));
    }
  }
  return true;
}

static void desop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  int damage = half_attack(tc);
  if (Duel::Destroy(tc, REASON_EFFECT) > 0 && damage > 0) {
    Duel::BreakEffect();
    Duel::Damage(call.Opponent(), damage, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 8, .count = 2, .max = Xyz::InfiniteMats});

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_LEAVE_GRAVE)
      .SetCountLimit(1)
      .SetCondition(matcon)
      .SetTarget(mattg)
      .SetOperation(matop)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(tgcon)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::DetachFromSelf(1, 1))
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .xyz_number = 1}; }

}  // namespace c10666000
