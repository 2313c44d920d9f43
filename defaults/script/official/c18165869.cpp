// If this card is Normal or Special Summoned: you can discard 1 Memento card, then target 1
// Spell/Trap your opponent controls; destroy it. You can destroy 1 Memento monster you control, and
// if you do, Special Summon 1 Level 3 or lower Memento monster from your Deck. You can use each
// effect of this card's name only once per turn.
#include "families/memento.h"

namespace c18165869 {

constexpr Passcode id = 18165869;

static Query destroyed(Player tp) {
  return Own(tp, LOCATION_MZONE).Where([tp](Card c) {
    return memento::IsFaceupMonster(c) && Duel::GetMZoneCount(tp, c) > 0;
  });
}

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([summonable = step::Summonable(call)](Card c) {
    return memento::IsMonster(c) && c.IsLevelBelow(3) && summonable(c);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(destroyed(call.tp)) &&
           Duel::IsExistingMatchingCard(summoned(call));
  }
  Duel::SetOperationInfo(CATEGORY_DESTROY,
                         {.cards = Duel::GetMatchingGroup(destroyed(call.tp)), .count = 1});
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  if (!memento::DestroyOwn(call, destroyed(call.tp))) return;
  step::SummonOne(call, summoned(call));
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::DestroyTarget(Theirs(LOCATION_ONFIELD, &Card::IsSpellTrap)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCost(Cost::Discard(memento::Is))
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 1})
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MEMENTO}};
}

}  // namespace c18165869
