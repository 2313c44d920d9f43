// You can target 1 face-up Crystron card you control; destroy it, and if you do, Special Summon
// this card from your hand or Graveyard. You cannot Special Summon monsters from the Extra Deck for
// the rest of this turn, except Machine monsters. If this card is Normal or Special Summoned: you
// can send 1 or 2 Crystron cards with different names from your Deck to the Graveyard, except a
// card with this name. You can use each effect of this card's name once per turn.
#include "families/crystron.h"

namespace c25865565 {

constexpr Passcode id = 25865565;

static Query destroyed(const Call& call) {
  Player tp = call.tp;
  return Own(tp, LOCATION_ONFIELD).Where([tp](Card c) {
    return crystron::IsFaceupMember(c) && Duel::GetMZoneCount(tp, c) > 0;
  });
}

static bool sptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return (call.chkc || c.IsCanBeSpecialSummoned(call.e, call.tp)) &&
           step::CanTarget(call, destroyed(call));
  }
  Group target = step::Target(call.tp, HINTMSG_DESTROY, destroyed(call));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(target));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(c));
  return true;
}

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && Duel::Destroy(tc, REASON_EFFECT) > 0) {
    if (Card c = step::RelatedSelf(call)) Duel::SpecialSummon(c, call.tp, {.position = POS_FACEUP});
  }
  step::LockExtraDeckExcept(call, {.race = RACE_MACHINE}, aux::Stringid(id, 2));
}

static Query sent(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return crystron::IsMember(c) && !c.IsCode(id) && c.IsAbleToGrave();
  });
}

static bool tgtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOGRAVE, sent(call), PLAYER_0);
}

static void tgop(const Call& call) {
  Group g = aux::SelectUnselectGroup(
      call.tp, Duel::GetMatchingGroup(sent(call)),
      {.min = 1, .max = 2, .check = aux::dncheck, .hint = HINTMSG_TOGRAVE});
  if (!g.empty()) Duel::SendtoGrave(g, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND | LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_CRYSTRON}};
}

}  // namespace c25865565
