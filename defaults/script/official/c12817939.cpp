// If this card, summoned by the card before it in its line, destroys an Effect monster by battle:
// negate that monster's effects. In your next Standby Phase after that: you can send this card to
// the Graveyard; Special Summon the next card of its line from your hand or Deck.
#include "card_script.h"

namespace c12817939 {

constexpr Passcode id = 12817939;
constexpr Passcode kPrevious = 85313220, kNext = 58206034;
constexpr SummonOptions kFreely = {.ignore_conditions = true, .ignore_revive_limit = true};

static Card opponent_of(Card c) {
  Card other = Duel::GetAttackTarget();
  return other == c ? Duel::GetAttacker() : other;
}

static bool negcon(const Call& call) {
  Card c = call.Handler();
  Card other = opponent_of(c);
  return other && other.IsStatus(STATUS_BATTLE_DESTROYED) && other.IsType(TYPE_EFFECT) &&
         c.GetFlagEffect(kPrevious) > 0 && !c.IsStatus(STATUS_BATTLE_DESTROYED);
}

// The count of the mark's End Phases: the labels are the turn of the battle, the End Phases left
// and the last turn whose Standby Phase started; the label object is the mark.
static void count_end(const Call& call) {
  Effect mark = call.e.GetLabelObject<Effect>();
  if (mark.IsDeleted()) return call.e.Reset();
  const int turn = Duel::GetTurnCount();
  if (!Duel::IsTurnPlayer(call.tp)) return;
  if (turn != call.e.GetLabel(0) && turn != call.e.GetLabel(2)) return;  // no Standby Phase in it
  const int left = call.e.GetLabel(1) - 1;
  if (left > 0) {
    call.e.SetLabel({call.e.GetLabel(0), left, call.e.GetLabel(2)});
    return;
  }
  mark.Reset();
  call.e.Reset();
}

static void note_standby(const Call& call) {
  Effect count = call.e.GetLabelObject<Effect>();
  if (count.IsDeleted()) return call.e.Reset();
  count.SetLabel({count.GetLabel(0), count.GetLabel(1), Duel::GetTurnCount()});
}

// The mark lasts until the end of its player's second turn from the battle on, the turn of the
// battle counting when it is theirs; a turn of theirs whose Standby Phase is skipped, or that is
// skipped whole, does not count, so that the level up still comes in their next Standby Phase.
static void negop(const Call& call) {
  Card c = call.Handler();
  step::Give(c, opponent_of(c), EFFECT_DISABLE, {}, RESET_EVENT | RESETS_STANDARD_EXC_GRAVE);
  constexpr ResetFlags kWhileOnField = RESET_EVENT | RESETS_STANDARD;
  Effect mark = c.RegisterFlagEffect(id, kWhileOnField);
  Effect count = Watcher(c, LOCATION_MZONE, EVENT_TURN_END)
                     .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                     .SetReset(kWhileOnField)
                     .SetLabel({Duel::GetTurnCount(), 2, 0})
                     .SetLabelObject(mark)
                     .SetOperation(count_end)
                     .Register();
  Watcher(c, LOCATION_MZONE, EVENT_PHASE_START + PHASE_STANDBY)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetReset(kWhileOnField)
      .SetLabelObject(count)
      .SetOperation(note_standby)
      .Register();
}

static bool spcon(const Call& call) {
  return Duel::IsTurnPlayer(call.tp) && call.Handler().GetFlagEffect(id) > 0;
}

static Query successors(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK)
      .Where([](Card c) { return c.IsCode(kNext); })
      .Where(step::Summonable(call, kFreely));
}

// The next stage is chosen at resolution; its summon is declared for no player.
static bool sptg(const Call& call) {
  return step::FindToSummonInFreedZone(call, successors(call), PLAYER_0);
}

// The summon of the next stage, which also bears this card's mark before it is complete.
static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, successors(call));
  if (!monster || Duel::SpecialSummon(monster, call.tp, kFreely) == 0) return;
  monster.RegisterFlagEffect(
      id, RESET_EVENT | (RESETS_STANDARD & ~(RESET_LEAVE | RESET_TEMP_REMOVE)), {.reset_count = 0});
  monster.CompleteProcedure();
}

static void initial_effect(Card c) {
  Watcher(c, EVENT_BATTLED)
      .SetRange(LOCATION_MZONE)
      .SetCondition(negcon)
      .SetOperation(negop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(spcon)
      .SetCost(Cost::SelfToGrave)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kNext, kPrevious},
          .LVnum = 6,
          .LVset = SET_DARK_LUCIUS};
}

}  // namespace c12817939
