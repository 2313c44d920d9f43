// If this card is Normal or Special Summoned: you can excavate the top 3 cards of your Deck; you
// can add 1 excavated Purrely Spell or Trap to your hand, and place the rest on the bottom of your
// Deck in any order. Once per turn: you can reveal 1 Purrely Quick-Play Spell in your hand; Special
// Summon 1 Xyz monster that mentions it from your Extra Deck, by using this card as material, and
// if you do, attach the revealed card to it as material.
#include "families/purrely.h"

namespace c25550531 {

constexpr Passcode id = 25550531;

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) >= 3;
  Duel::SetTargetPlayer(call.tp);
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void thop(const Call&) {
  Player p = Duel::GetChainInfo(0).target_player;
  Duel::ConfirmDecktop(p, 3);
  Group top = Duel::GetDecktopGroup(p, 3);
  Group found =
      top.Filter([](Card c) { return purrely::Is(c) && c.IsSpellTrap() && c.IsAbleToHand(); });
  int rest = 3;
  if (!found.empty() && Duel::SelectYesNo(p, aux::Stringid(id, 2))) {
    Group card = step::Select(p, HINTMSG_ATOHAND, found, 1);
    Duel::DisableShuffleCheck();
    step::AddToHand(p, card);
    Duel::ShuffleHand(p);
    rest = 2;
  }
  Duel::MoveToDeckBottom(rest, p);
  Duel::SortDeckbottom(p, p, rest);
}

static Query candidates(const Call& call, Card material, Card revealed) {
  Passcode code = revealed.GetCode();
  return Own(call.tp, LOCATION_EXTRA).Where([call, material, code](Card c) {
    return c.IsType(TYPE_XYZ, {.summoned = c, .type = SUMMON_TYPE_XYZ, .player = call.tp}) &&
           c.ListsCode(code) && Xyz::CanSummonOnTop(call, material, c);
  });
}

static Query revealable(const Call& call) {
  Card c = call.Handler();
  return Own(call.tp, LOCATION_HAND).Where([call, c](Card q) {
    return purrely::Is(q) && q.IsType(TYPE_QUICKPLAY) && !q.IsPublic() &&
           Duel::IsExistingMatchingCard(candidates(call, c, q));
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return Xyz::MayBeSoleMaterial(call.tp, call.Handler()) &&
           Duel::IsExistingMatchingCard(revealable(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
  return true;
}

static void spop(const Call& call) {
  Card c = call.Handler();
  if (c.IsFacedown() || !c.IsRelateToEffect(call.e) || !c.IsControler(call.tp) ||
      c.IsImmuneToEffect(call.e) || !Xyz::MayBeSoleMaterial(call.tp, c)) {
    return;
  }
  Card revealed = step::SelectOne(call.tp, HINTMSG_CONFIRM, revealable(call));
  if (!revealed) return;
  Duel::ConfirmCards(call.Opponent(), revealed);
  Card xyz = step::SelectOne(call.tp, HINTMSG_SPSUMMON, candidates(call, c, revealed));
  if (xyz && Xyz::SummonOnTop(call, c, xyz)) Duel::Overlay(xyz, revealed);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetTarget(thtg)
      .SetOperation(thop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PURRELY}};
}

}  // namespace c25550531
