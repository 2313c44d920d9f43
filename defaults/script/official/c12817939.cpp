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

// The mark waits for its player's next Standby Phase that is played, and that one uses it up,
// whether or not the level up could be used there; one that is skipped, or lies in a turn of theirs
// skipped whole, hands it on.
static void negop(const Call& call) {
  Card c = call.Handler();
  step::Give(c, opponent_of(c), EFFECT_DISABLE, {}, RESET_EVENT | RESETS_STANDARD_EXC_GRAVE);
  c.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_STANDBY |
                               RESET_SELF_TURN | RESET_PLAYED);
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
