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

// The mark lasts until the end of its player's second End Phase from the battle on, the battle's
// own counting when the battle is in their turn: the level up is offered in their next Standby
// Phase, and once more in the one after when the battle was in the opponent's turn. Only played
// End Phases count. A Standby Phase of theirs that is skipped hands its offer on: the second mark
// waits for as many of their Standby Phases as the first spans, counting only those that are
// played, whether or not the level up could be used there.
static void negop(const Call& call) {
  Card c = call.Handler();
  step::Give(c, opponent_of(c), EFFECT_DISABLE, {}, RESET_EVENT | RESETS_STANDARD_EXC_GRAVE);
  c.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END | RESET_SELF_TURN | RESET_PLAYED,
                       {.reset_count = 2});
  c.RegisterFlagEffect(
      id,
      RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_STANDBY | RESET_SELF_TURN | RESET_PLAYED,
      {.reset_count = Duel::IsTurnPlayer(call.tp) ? 1 : 2});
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
