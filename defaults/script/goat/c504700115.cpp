// Tribute 1 face-up monster of its archetype: Special Summon 1 Beast, Winged Beast or Insect
// monster from your hand or Deck whose Level is at most the Tributed monster's Level plus 3. If
// there is none, show your hand and Deck. When this card leaves the field, destroy that monster.
#include "families/goat_tribute_summons.h"

namespace c504700115 {

constexpr Passcode id = 504700115;
constexpr Archetype kArchetype{0x2b};
constexpr Location kSearched = LOCATION_HAND | LOCATION_DECK;

static TributeOptions tributes(Player tp, int room) {
  return {.filter = [tp, room](Card c) {
    return c.IsFaceup() && c.GetLevel() > 0 && c.IsSetCard(kArchetype) &&
           goat_tribute_summons::FreesRoom(c, tp, room);
  }};
}

// The Tribute is paid here, and its Level plus 3 kept as the label.
static bool target(const Call& call) {
  int room = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (call.IsProbe()) {
    return room > -1 && Duel::CheckReleaseGroupCost(call.tp, tributes(call.tp, room));
  }
  Group tributed = Duel::SelectReleaseGroupCost(call.tp, tributes(call.tp, room));
  call.e.SetLabel(tributed.GetFirst().GetLevel() + 3);
  Duel::Release(tributed, REASON_COST);
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, kSearched));
}

static void activate(const Call& call) {
  Card c = call.Handler();
  if (!step::RelatedSelf(call) || !step::HasRoom(call.tp)) return;
  int most = call.e.GetLabel();
  Card monster = goat::SelectOrReveal(
      HINTMSG_SPSUMMON, Own(call.tp, kSearched)
                            .Where([most](Card m) {
                              return m.IsLevelBelow(most) &&
                                     m.IsRace(RACE_BEAST | RACE_WINGEDBEAST | RACE_INSECT);
                            })
                            .Where(step::Summonable(call)));
  if (!monster) return;
  if (Duel::SpecialSummonStep(monster, call.tp)) c.SetCardTarget(monster);
  Duel::SpecialSummonComplete();
}

static void desop(const Call& call) {
  Card monster = call.Handler().GetFirstCardTarget();
  if (monster && monster.IsLocation(LOCATION_MZONE)) Duel::Destroy(monster, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Watcher(c, EVENT_LEAVE_FIELD).SetOperation(desop).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {kArchetype}};
}

}  // namespace c504700115
