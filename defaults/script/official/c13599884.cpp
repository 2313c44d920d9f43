// After damage calculation, if this card was attacked by a non-Machine monster: that monster is
// marked. At the End Phase of each of its controller's opponent's turns its count rises by 1; at 3
// it is destroyed.
#include "card_script.h"

namespace c13599884 {

constexpr Passcode id = 13599884;
// The code of the hook through which another card can move a count on by one turn.
constexpr Code kCountdownHook = 1082946;

static bool condition(const Call& call) {
  Card attacker = Duel::GetAttacker();
  return Duel::GetAttackTarget() == call.Handler() && attacker && !attacker.IsRace(RACE_MACHINE);
}

static void operation(const Call& call) {
  // The attacker is marked wherever this card has gone since: the count runs without it.
  Card attacker = Duel::GetAttacker();
  if (!attacker || !attacker.IsRelateToBattle() || !attacker.IsFaceup()) return;
  SingleEffect(call.Handler(), id)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetLabel(0)
      .SetLabelObject(call.e)
      .SetOwnerPlayer(call.tp)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(attacker);
  call.e.GetLabelObject<Group>().AddCard(attacker);
}

// The markers that this copy placed: another copy's count runs on its own.
static bool marks_of(Effect marker, Effect battled) {
  return marker.GetLabelObject<Effect>() == battled;
}

// Advances the count of every marker of this copy on the card; at exactly 3 the card is destroyed.
// At the End Phase only the markers placed by the player whose turn it is not move on.
static void count_down(Effect battled, Card handler, Card marked, bool turn_test) {
  for (Effect marker : marked.GetCardEffect(id)) {
    if (!marks_of(marker, battled)) continue;
    if (turn_test && marker.GetOwnerPlayer() == Duel::GetTurnPlayer()) continue;
    int count = marker.GetLabel() + 1;
    marker.SetLabel(count);
    handler.SetTurnCounter(count);
    if (count == 3 && Duel::Destroy(marked, REASON_EFFECT) > 0) return;
  }
}

static bool still_marked(Effect battled, Card card) {
  if (!card.IsLocation(LOCATION_MZONE)) return false;
  for (Effect marker : card.GetCardEffect(id)) {
    if (marks_of(marker, battled)) return true;
  }
  return false;
}

static bool hookcon(Effect e) {
  Effect battled = e.GetLabelObject<Effect>();
  Group tracked = battled.GetLabelObject<Group>();
  tracked.Remove([battled](Card card) { return !still_marked(battled, card); });
  return tracked.size() > 0;
}

static void hookop(const Call& call) {
  Effect battled = call.e.GetLabelObject<Effect>();
  Card picked = battled.GetLabelObject<Group>().Select(call.tp, 1, 1).GetFirst();
  if (!picked) return;
  Duel::HintSelection(picked);
  count_down(battled, call.Handler(), picked, /*turn_test=*/false);
}

static bool endcon(Effect e) {
  Effect battled = e.GetLabelObject<Effect>().GetLabelObject<Effect>();
  return battled.GetLabelObject<Group>().size() > 0;
}

static void endop(Effect e) {
  Effect battled = e.GetLabelObject<Effect>().GetLabelObject<Effect>();
  for (Card marked : battled.GetLabelObject<Group>().Clone()) {
    count_down(battled, e.GetHandler(), marked, /*turn_test=*/true);
  }
}

static void initial_effect(Card c) {
  Effect battled = ForcedTrigger(c, EVENT_BATTLED)
                       .SetDescription(aux::Stringid(id, 0))
                       .SetCategory(CATEGORY_DESTROY)
                       .SetLabelObject(Group())
                       .SetCondition(condition)
                       .SetOperation(operation)
                       .Register();

  Effect hook = SingleEffect(c, kCountdownHook)
                    .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE |
                                 EFFECT_FLAG_IGNORE_IMMUNE | EFFECT_FLAG_SET_AVAILABLE)
                    .SetLabelObject(battled)
                    .SetCondition(hookcon)
                    .SetOperation(hookop)
                    .Register();

  DuelWatcher(c, EVENT_PHASE + PHASE_END)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCountLimit(1)
      .SetLabelObject(hook)
      .SetCondition(endcon)
      .SetOperation(endop)
      .RegisterFor(PLAYER_0);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13599884
