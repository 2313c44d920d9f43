// Tribute 1 monster: Special Summon 1 Insect monster from your Deck whose Level is the Tributed
// monster's Level plus 1, in face-up Attack Position or face-down Defense Position. If there is
// none, show your Deck.
#include "families/goat_tribute_summons.h"

namespace c504700171 {

constexpr Passcode id = 504700171;
constexpr SummonOptions kPositions = {.position = POS_FACEUP_ATTACK | POS_FACEDOWN_DEFENSE};

static TributeOptions tributes(Player tp, int room) {
  return {.filter = [tp, room](Card c) {
    return c.GetLevel() > 0 && goat_tribute_summons::FreesRoom(c, tp, room) &&
           (c.IsControler(tp) || c.IsFaceup());
  }};
}

// Offered only when the cost has just marked the label: the Tribute is paid here, and its Level
// kept as the label.
static bool target(const Call& call) {
  int room = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (call.IsProbe()) {
    if (!Cost::UseMark(call)) return false;
    return room > -1 && Duel::CheckReleaseGroupCost(call.tp, tributes(call.tp, room));
  }
  Group tributed = Duel::SelectReleaseGroupCost(call.tp, tributes(call.tp, room));
  call.e.SetLabel(tributed.GetFirst().GetLevel());
  Duel::Release(tributed, REASON_COST);
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
}

static void activate(const Call& call) {
  int level = call.e.GetLabel() + 1;
  goat::SummonWithRoomOrReveal(call, Own(call.tp, LOCATION_DECK).Where([level](Card c) {
    return c.IsRace(RACE_INSECT) && c.IsLevel(level);
  }),
                               kPositions);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetLabel(0)
      .SetCost(Cost::Mark)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700171
