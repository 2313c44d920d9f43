// 2 Level 5 monsters. If this card destroys an opponent's monster by battle: you can attach that
// monster to this card as material. You can detach 1 material from this card; add 1 EARTH Machine
// card from your Deck to your hand, or send it to the Graveyard. You can Tribute 1 Machine Link
// monster; Special Summon this card from your Graveyard in Defense Position. You can only use each
// of the last two effects of this card's name once per turn.
#include "card_script.h"

namespace c24701066 {

constexpr Passcode id = 24701066;

// The monster that this card destroyed is kept wherever the battle sent it; one that has moved on
// from there since, by an earlier link's cost say, is no longer that monster.
static bool attcon(const Call& call) { return aux::bdocon(call) && step::KeepBattleTarget(call); }

static Card battled(const Call& call) {
  Card bc = step::KeptBattleTarget(call);
  return bc && bc.IsMonster() && bc.IsFaceup() ? bc : Card();
}

static bool atttg(const Call& call) {
  Card c = call.Handler();
  Card bc = battled(call);
  if (call.IsProbe()) {
    return c.IsType(TYPE_XYZ) && bc && bc.IsCanBeXyzMaterial(c, call.tp, REASON_EFFECT);
  }
  Duel::SetTargetCard(bc);
  if (bc.IsLocation(LOCATION_GRAVE)) Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(bc));
  return true;
}

static void attop(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card bc = Duel::GetFirstTarget();
  if (!c || !c.IsType(TYPE_XYZ) || !bc || !bc.IsRelateToEffect(call.e) || !bc.IsMonster() ||
      !bc.IsFaceup()) {
    return;
  }
  Duel::Overlay(c, bc, true);
}

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsAttribute(ATTRIBUTE_EARTH) && c.IsRace(RACE_MACHINE) &&
           (c.IsAbleToHand() || c.IsAbleToGrave());
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(searched(call));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  Card card = step::SelectOne(call.tp, aux::Stringid(id, 3), searched(call));
  if (card) aux::ToHandOrElse(card, call.tp);
}

static bool spcost(const Call& call) {
  auto frees_zone = [tp = call.tp](Card c) {
    return c.IsLinkMonster() && c.IsRace(RACE_MACHINE) && Duel::GetMZoneCount(tp, c) > 0;
  };
  return aux::PayWithTributes(call, {.filter = frees_zone});
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 5, .count = 2});

  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(attcon)
      .SetTarget(atttg)
      .SetOperation(attop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_TOGRAVE)
      .SetCountLimit(1, id)
      .SetCost(Cost::DetachFromSelf(1, 1))
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCountLimit(1, {id, 1})
      .SetCost(spcost)
      .Does(action::SummonSelfIntoFreedZone({.position = POS_FACEUP_DEFENSE}))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24701066
