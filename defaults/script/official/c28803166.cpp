// Once per turn by name, if this card is Normal or Special Summoned: you can send 1 Fiendsmith card
// from your Deck to the Graveyard, except one of this name. Once per turn, during your opponent's
// turn, from your Graveyard: you can target 1 other Fiendsmith Link monster in your Graveyard;
// shuffle this card into the Deck, and if you do, Special Summon that monster.
#include "families/fiendsmith.h"

namespace c28803166 {

constexpr Passcode id = 28803166;

static Query millable(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return fiendsmith::IsMember(c) && !c.IsCode(id) && c.IsAbleToGrave();
  });
}

static bool spcon(const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); }

static bool sptg(const Call& call) {
  Card c = call.Handler();
  Query links = Own(call.tp, LOCATION_GRAVE)
                    .Where([](Card m) { return fiendsmith::IsMember(m) && m.IsLinkMonster(); })
                    .Where(step::Summonable(call))
                    .Except(c);
  if (call.chkc) return links.Matches(call.chkc);
  if (call.IsProbe())
    return c.IsAbleToDeck() && step::HasRoom(call.tp) && step::CanTarget(call, links);
  Card tc = step::Target(call.tp, HINTMSG_SPSUMMON, links).GetFirst();
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(c, call.tp));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(tc, call.tp));
  return true;
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SendtoDeck(c, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0 ||
      !c.IsLocation(LOCATION_DECK | LOCATION_EXTRA)) {
    return;
  }
  Card tc = step::RelatedTarget(call);
  if (tc) Duel::SpecialSummon(tc, call.tp);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .Does(action::SendToGrave(millable))
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_FIENDSMITH}};
}

}  // namespace c28803166
