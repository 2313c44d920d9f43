// Once per turn, when you Link Summon a Code Talker monster using a Cyberse monster you control as
// material, you can also use this card in your hand as material. If this card becomes material for
// the Link Summon of a Code Talker monster: you can send 1 Cyberse monster with 1200 or less ATK
// from your Deck to the Graveyard, or, if this card was on the field, add it to your hand instead.
// You can only use this effect once per turn.
#include "families/code_talker.h"

namespace c30114823 {

constexpr Passcode id = 30114823;

static Query fetchable(Player tp, bool from_field) {
  return Own(tp, LOCATION_DECK).Where([from_field](Card c) {
    return c.IsMonster() && c.IsRace(RACE_CYBERSE) && c.IsAttackBelow(1200) &&
           (c.IsAbleToGrave() || (from_field && c.IsAbleToHand()));
  });
}

// Whether it was on the field is the condition's label: this card may have moved on since, and
// then no longer knows where it was before it became material.
static bool tgtg(const Call& call) {
  bool from_field = call.e.GetLabel() == 1;
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(fetchable(call.tp, from_field));
  if (from_field) {
    Duel::SetPossibleOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, PLAYER_0, LOCATION_DECK));
    Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  } else {
    Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  }
  return true;
}

static void tgop(const Call& call) {
  bool from_field = call.e.GetLabel() == 1;
  StringId hint = from_field ? aux::Stringid(id, 1) : HINTMSG_TOGRAVE;
  Card card = step::SelectOne(call.tp, hint, fetchable(call.tp, from_field));
  if (!card) return;
  if (from_field) {
    aux::ToHandOrElse(card, call.tp);
  } else {
    Duel::SendtoGrave(card, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  code_talker::RegisterHandMaterial<id>(c);

  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_SEARCH | CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(code_talker::BecameCodeTalkerMaterial)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_CODE_TALKER}};
}

}  // namespace c30114823
