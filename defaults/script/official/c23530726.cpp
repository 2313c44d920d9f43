// 2-4 monsters, including a Link Monster. Must first be Link Summoned. Loses 3000 ATK while you
// have no Spell in your Graveyard. When your opponent activates a card or effect as Chain Link 2 or
// higher (Quick Effect): you can banish 2 Spells from your hand and/or Graveyard; negate that
// effect, then you can destroy 1 card your opponent controls. You can use this effect of this
// card's name only once per turn.
#include "families/sky_striker.h"

namespace c23530726 {

constexpr Passcode id = 23530726;

static bool no_spells(Effect e) {
  return !Duel::IsExistingMatchingCard(
      Own(e.GetHandlerPlayer(), LOCATION_GRAVE).Where(&Card::IsSpell));
}

static bool negcon(const Call& call) {
  return call.rp == call.tp.Opponent() && Duel::GetCurrentChain() >= 2 &&
         Duel::IsChainDisablable(call.ev);
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(call.eg));
  Duel::SetPossibleOperationInfo(CATEGORY_DESTROY, CardsFrom(1, call.Opponent(), LOCATION_ONFIELD));
  return true;
}

static void negop(const Call& call) {
  if (!Duel::NegateEffect(call.ev)) return;
  Query theirs = Opposing(call.tp, LOCATION_ONFIELD);
  if (!Duel::IsExistingMatchingCard(theirs) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) {
    return;
  }
  Card card = step::SelectOne(call.tp, HINTMSG_DESTROY, theirs);
  if (!card) return;
  Duel::HintSelection(card);
  Duel::BreakEffect();
  Duel::Destroy(card, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(
      c, {.min = 2, .max = 4, .check = material::Including(material::OfType(TYPE_LINK))});

  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .WhileIn(LOCATION_EXTRA)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE | EFFECT_FLAG_SINGLE_RANGE)
      .SetValue(aux::lnklimit)
      .Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(no_spells)
      .SetValue(-3000)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DISABLE | CATEGORY_DESTROY)
      .SetCountLimit(1, id)
      .SetCondition(negcon)
      .SetCost(sky_striker::BanishTwoSpells(LOCATION_HAND | LOCATION_GRAVE))
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SKY_STRIKER_ACE}};
}

}  // namespace c23530726
