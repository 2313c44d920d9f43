// Target 1 Spell or Trap on the field; destroy it, and if you do, Set 1 Artifact monster from your
// Deck in your Spell & Trap Zone. If this card you control is destroyed by the opponent: they skip
// their next Battle Phase.
#include "families/artifact.h"

namespace c29223325 {

// Destroys a targeted Spell or Trap and then Sets an Artifact monster from the Deck, and
// separately makes the opponent skip a Battle Phase. Target choice depends on free Spell & Trap
// squares, because the Set needs one once the destruction is done.
constexpr Passcode id = 29223325;

static bool settable(Card c) {
  return artifact::IsMember(c) && c.IsMonster() && c.IsSSetable(true);
}

// Without any_side, only your own cards in sequences 0 to 4 qualify, since destroying one of those
// opens a square for the Set.
static Query spell_traps(const Call& call, bool any_side) {
  Query cards = (any_side ? Both(LOCATION_ONFIELD) : Own(call.tp, LOCATION_ONFIELD))
                    .Except(call.Handler())
                    .Where(&Card::IsSpellTrap);
  return any_side ? cards : cards.Where([](Card c) { return c.GetSequence() < 5; });
}

static bool target(const Call& call) {
  if (call.chkc) return step::CanTarget(call, spell_traps(call, true));
  int free = Duel::GetLocationCount(call.tp, LOCATION_SZONE);
  if (call.IsProbe()) {
    if (!Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_DECK).Where(settable))) return false;
    // Activated from the hand, this card takes a square itself: with 1 free, the count drops to 0
    // and only your own cards qualify; with none free, it is -1 and activation fails.
    if (call.Handler().IsLocation(LOCATION_HAND)) --free;
    return free >= 0 && step::CanTarget(call, spell_traps(call, free > 0));
  }
  Group tc = step::Target(call.tp, HINTMSG_DESTROY, spell_traps(call, free > 0));
  return step::Declare(call, CATEGORY_DESTROY, TheCards(tc));
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::Destroy(tc, REASON_EFFECT) == 0) return;
  // Counted afresh, as the destruction may not have left a square open.
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SET, Own(call.tp, LOCATION_DECK).Where(settable));
  if (monster) Duel::SSet(call.tp, monster);
}

static bool in_a_later_turn(Effect e) { return Duel::GetTurnCount() != e.GetLabel(); }

static void skipop(const Call& call) {
  constexpr ResetFlags kOpponentsBattlePhase = RESET_PHASE | PHASE_BATTLE | RESET_OPPO_TURN;
  Effect skip = PlayerEffect(call.Handler(), EFFECT_SKIP_BP, Side::Opponent);
  // If the opponent's Battle Phase is already under way, the skip must wait for their next one.
  // Destroyed in turn 6, the label 6 blocks the condition that turn, and the reset count of 2
  // carries the effect past that phase to turn 8.
  if (Duel::IsTurnPlayer(call.Opponent()) && Duel::IsBattlePhase()) {
    skip.SetLabel(Duel::GetTurnCount())
        .SetCondition(in_a_later_turn)
        .SetReset(kOpponentsBattlePhase, 2);
  } else {
    skip.SetReset(kOpponentsBattlePhase);
  }
  skip.RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE | TIMING_EQUIP)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  ForcedTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCondition(aux::dogcon)
      .SetOperation(skipop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ARTIFACT}};
}

}  // namespace c29223325
