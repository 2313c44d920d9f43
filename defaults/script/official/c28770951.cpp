// You can target 1 Photon or Galaxy Xyz Monster you control; attach this card from your hand to it
// as material. If this card is Normal or Special Summoned: you can target 5 Photon and/or Galaxy
// cards with different names in your Graveyard; shuffle them into the Deck, then draw 2 cards. You
// can use only 1 effect of this card's name per turn, and only once that turn.
#include "families/photon.h"

namespace c28770951 {

constexpr Passcode id = 28770951;

static bool attachtg(const Call& call) {
  return step::TargetAndDeclare(
      call, CATEGORY_NONE, HINTMSG_TARGET, Own(call.tp, LOCATION_MZONE).Where([](Card c) {
        return c.IsFaceup() && c.IsType(TYPE_XYZ) && photon::IsPhotonOrGalaxy(c);
      }));
}

static void attachop(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = step::RelatedTarget(call);
  if (c && tc && !tc.IsImmuneToEffect(call.e)) Duel::Overlay(tc, c);
}

static Group candidates(const Call& call) {
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_GRAVE).Where([e = call.e](Card c) {
    return photon::IsPhotonOrGalaxy(c) && c.IsAbleToDeck() && c.IsCanBeEffectTarget(e);
  }));
}

static const Pick& five_names() {
  static const Pick pick = {.min = 5, .check = aux::dncheck, .hint = HINTMSG_TODECK};
  return pick;
}

static bool tdtg(const Call& call) {
  if (call.chkc) return false;
  if (call.IsProbe()) {
    return Duel::IsPlayerCanDraw(call.tp, 2) && aux::CanSelectGroup(candidates(call), five_names());
  }
  Group picked = aux::SelectUnselectGroup(call.tp, candidates(call), five_names());
  Duel::SetTargetCard(picked);
  Duel::SetOperationInfo(CATEGORY_TODECK, {.cards = picked, .count = 5});
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 2));
  return true;
}

static void tdop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (targets.empty()) return;
  if (step::ReturnToDeck(call.tp, targets) == 0) return;
  Duel::BreakEffect();
  Duel::Draw(call.tp, 2, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(attachtg)
      .SetOperation(attachop)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK | CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PHOTON, SET_GALAXY}};
}

}  // namespace c28770951
