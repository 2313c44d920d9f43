// Once per turn, when your opponent Special Summons a monster from the hand: you can return every
// monster your opponent controls that was Special Summoned from the hand to the hand. Send this
// card to the Graveyard while no face-up Flower Cardian Synchro monster is on the field.
#include "families/flower_cardian.h"

namespace c26781870 {

constexpr Passcode id = 26781870;

static bool thcon(const Call& call) {
  Player opp = call.Opponent();
  return call.eg.IsExists(
      [opp](Card c) { return c.IsSummonPlayer(opp) && c.IsPreviousLocation(LOCATION_HAND); });
}

static Query bounced(const Call& call) {
  return Own(call.Opponent(), LOCATION_MZONE).Where([](Card c) {
    return c.IsSummonLocation(LOCATION_HAND) && c.IsSpecialSummoned() && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(bounced(call));
  Group g = Duel::GetMatchingGroup(bounced(call));
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(g));
  return true;
}

static void thop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Group g = Duel::GetMatchingGroup(bounced(call));
  if (!g.empty()) Duel::SendtoHand(g, REASON_EFFECT);
}

static bool no_synchro(Effect) {
  return !Duel::IsExistingMatchingCard(Both(LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && flower_cardian::IsMember(c) && c.IsType(TYPE_SYNCHRO);
  }));
}

static void initial_effect(Card c) {
  Duel::EnableGlobalFlag(GLOBALFLAG_SELF_TOGRAVE);
  Activation(c).Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetCountLimit(1)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  SingleEffect(c, EFFECT_SELF_TOGRAVE).WhileIn(LOCATION_SZONE).SetCondition(no_synchro).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_FLOWER_CARDIAN}};
}

}  // namespace c26781870
