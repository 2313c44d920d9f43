// Once per turn: pay 1000 Life Points: destroy exactly as many of the opponent's monsters as you
// control Psychic monsters.
#include "card_script.h"

namespace c16191953 {

// Trades a Life Point cost for destroying as many opposing monsters as there are face-up Psychic
// monsters on the player's side. target and operation each take both counts anew, so the number
// declared at activation may differ from the number destroyed.
constexpr Passcode id = 16191953;

static bool is_psychic(Card c) { return c.IsFaceup() && c.IsRace(RACE_PSYCHIC); }

static int count_psychics(Player tp) {
  return Duel::GetMatchingGroupCount(Own(tp, LOCATION_MZONE).Where(is_psychic));
}

static bool target(const Call& call) {
  int count = count_psychics(call.tp);
  Group theirs = Duel::GetFieldGroup(call.Opponent(), LOCATION_MZONE);
  // The full number must be available: 2 Psychics against 1 opposing monster fails.
  if (call.IsProbe()) return count <= theirs.size();
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = theirs, .count = count});
  return true;
}

static void operation(const Call& call) {
  int count = count_psychics(call.tp);
  Group theirs = Duel::GetFieldGroup(call.Opponent(), LOCATION_MZONE);
  // Counts may have shifted since activation; with 3 Psychics against 2 monsters nothing is
  // destroyed, rather than both.
  if (count == 0 || count > theirs.size()) return;
  Group chosen = step::Select(call.tp, HINTMSG_DESTROY, theirs, count);
  Duel::HintSelection(chosen);
  Duel::Destroy(chosen, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetCountLimit(1)
      .SetCost(Cost::PayLP(1000))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16191953
