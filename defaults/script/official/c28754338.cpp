// Tribute this card and 1 Sea Serpent monster: Special Summon 1 "47826112" from your hand or Deck;
// then all monsters your opponent controls lose 300 ATK.
#include "families/atlantean.h"

namespace c28754338 {

// Trades two monsters for one from the hand or Deck, then weakens the opposing field. The cost and
// the target share the effect's label: the cost sets it to 1, which tells the target that room was
// already judged with the Tributes counted in.
constexpr Passcode id = 28754338;
constexpr Passcode kCalled = 47826112;

static bool spcost(const Call& call) {
  call.e.SetLabel(1);
  Card c = call.Handler();
  // Tributing this card frees its own zone only if it sits in a main zone, sequence 0 to 4. With
  // no free zone, that gives 0 + 1 = 1; from sequence 5 or above it stays 0, and the other Tribute
  // must then be your own main-zone monster.
  int count = Duel::GetLocationCount(call.tp, LOCATION_MZONE) + (c.GetSequence() < 5 ? 1 : 0);
  Player tp = call.tp;
  TributeOptions options = {
      .filter =
          [count, tp](Card m) {
            return m.IsRace(RACE_SEASERPENT) &&
                   (count > 0 || (m.GetSequence() < 5 && m.IsControler(tp))) &&
                   (m.IsControler(tp) || m.IsFaceup());
          },
      .except = c,
  };
  if (call.IsProbe()) {
    return count > -1 && c.IsReleasable() && Duel::CheckReleaseGroupCost(tp, options);
  }
  Group tributes = Duel::SelectReleaseGroupCost(tp, options).AddCard(c);
  Duel::Release(tributes, REASON_COST);
  return true;
}

static Query called(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK).Where([](Card c) {
    return c.IsCode(kCalled);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    // Label 0 means the cost was not asked, so a zone must be open already.
    if (call.e.GetLabel() == 0 && !step::HasRoom(call.tp)) return false;
    call.e.SetLabel(0);
    return Duel::IsExistingMatchingCard(called(call).Where(step::Summonable(call)));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, call.tp, LOCATION_DECK | LOCATION_HAND));
  return true;
}

static void spop(const Call& call) {
  // If nothing is summoned, the ATK loss is skipped too.
  if (!step::SummonOne(call, called(call))) return;
  Duel::BreakEffect();
  Query theirs = Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
  for (Card monster : Duel::GetMatchingGroup(theirs)) {
    step::Give(call.Handler(), monster, EFFECT_UPDATE_ATTACK, -300);
  }
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kCalled}}; }

}  // namespace c28754338
