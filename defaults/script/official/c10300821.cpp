// 3 Level 5 monsters. Gains 200 ATK for each material attached to it. Once per turn, when your
// opponent would Special Summon, except in answer to a card or effect: you can detach 2 materials
// from this card; negate the Summon, and destroy those monsters. Once per turn, while the card that
// this card names is among its materials, when a Battlin' Boxer monster you control battles an
// opponent's monster: you can send 1 Battlin' Boxer monster from your hand or Deck to the
// Graveyard, and if you do, attach that opponent's monster to this card as material.
#include "families/battlin_boxer.h"

namespace c10300821 {

constexpr Passcode id = 10300821;
constexpr Passcode kMaterial = 71921856;

static int attack(Effect e) { return 200 * e.GetHandler().GetOverlayCount(); }

static bool negcon(const Call& call) {
  return call.ep == call.Opponent() && Duel::GetCurrentChain() == 0;
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return call.Handler().CheckRemoveOverlayCard(call.tp, 2, REASON_EFFECT);
  Duel::SetOperationInfo(CATEGORY_DISABLE_SUMMON, TheCards(call.eg));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(call.eg));
  return true;
}

static void negop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || c.RemoveOverlayCard(call.tp, 2, 2, REASON_EFFECT) != 2) return;
  Duel::NegateSummon(call.eg);
  Duel::Destroy(call.eg, REASON_EFFECT);
}

static bool matcon(const Call& call) {
  if (!call.Handler().GetOverlayGroup().IsExists([](Card c) { return c.IsCode(kMaterial); })) {
    return false;
  }
  Card mine = Duel::GetBattleMonster(call.tp);
  Card theirs = Duel::GetBattleMonster(call.Opponent());
  return mine && theirs && mine.IsFaceup() && battlin_boxer::IsMember(mine);
}

static Query sendable(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK).Where([](Card c) {
    return battlin_boxer::IsMonster(c) && c.IsAbleToGrave();
  });
}

static bool mattg(const Call& call) {
  Card theirs = Duel::GetBattleMonster(call.Opponent());
  if (call.IsProbe()) {
    return theirs.IsAbleToChangeControler() &&
           theirs.IsCanBeXyzMaterial(call.Handler(), call.tp, REASON_EFFECT) &&
           Duel::IsExistingMatchingCard(sendable(call));
  }
  // The battle still names a monster that an earlier link's cost took away; that one is not
  // targeted, and nothing is attached.
  if (theirs.IsRelateToBattle()) Duel::SetTargetCard(theirs);
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void matop(const Call& call) {
  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, sendable(call));
  if (!sent || Duel::SendtoGrave(sent, REASON_EFFECT) == 0 || !sent.IsLocation(LOCATION_GRAVE)) {
    return;
  }
  Card tc = step::RelatedTarget(call);
  Card c = step::RelatedSelf(call);
  if (tc && tc.IsControler(call.Opponent()) && !tc.IsImmuneToEffect(call.e) && c) {
    Duel::Overlay(c, tc, true);
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 5, .count = 3});

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(attack).Register();

  Quick(c, LOCATION_MZONE, EVENT_SPSUMMON)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE_SUMMON | CATEGORY_DESTROY)
      .SetCountLimit(1)
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetCountLimit(1)
      .SetCondition(matcon)
      .SetTarget(mattg)
      .SetOperation(matop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kMaterial},
          .listed_series = {SET_BATTLIN_BOXER},
          .xyz_number = 79};
}

}  // namespace c10300821
