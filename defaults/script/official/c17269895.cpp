// Apply these effects in sequence, by the number of monsters your opponent Special Summoned this
// turn. 1+: Special Summon 1 DARK Synchro Monster from your Graveyard or banishment. 3+: until the
// end of your next turn, CARD_RED_DRAGON_ARCHFIEND monsters you control are unaffected by your
// opponent's activated effects. 5+: change all monsters your opponent controls to face-down Defense
// Position. 10+: cards cannot be chained to this card's activation. You can activate only 1 card
// of this name per turn.
#include "card_script.h"

namespace c17269895 {

// A duel-wide watcher records Special Summoned monsters as flags on the summoning player, and the
// card reads the opponent's total. target checks and announces what that total allows, then
// activate runs each step whose threshold is met. The total is read afresh at resolution, so
// summons made later in the chain can still unlock a step.
constexpr Passcode id = 17269895;

// One flag is added per monster, not per summon: three arriving together add 3. The flags lapse at
// the End Phase, so each turn starts from zero.
static void tally_summons(const Call& call) {
  for (Card c : call.eg) {
    Player summoner = c.IsSummonPlayer(PLAYER_0) ? PLAYER_0 : PLAYER_1;
    Duel::RegisterFlagEffect(summoner, id, RESET_PHASE | PHASE_END);
  }
}

static int tally(Player tp) { return Duel::GetFlagEffect(tp.Opponent(), id); }

static Query synchros(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED).Where([call](Card c) {
    return c.IsAttribute(ATTRIBUTE_DARK) && c.IsSynchroMonster() &&
           c.IsCanBeSpecialSummoned(call.e, call.tp) && c.IsFaceup();
  });
}

static Query turnable(Player tp) { return Opposing(tp, LOCATION_MZONE).Where(&Card::IsCanTurnSet); }

static bool target(const Call& call) {
  int n = tally(call.tp);
  if (call.IsProbe()) {
    return (n >= 1 && step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(synchros(call))) ||
           n >= 3 || (n >= 5 && Duel::IsExistingMatchingCard(turnable(call.tp)));
  }
  constexpr Location kPlaces = LOCATION_GRAVE | LOCATION_REMOVED;
  if (n >= 1) Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, kPlaces));
  if (n >= 5) {
    Duel::SetOperationInfo(CATEGORY_POSITION, CardsFrom(1, call.Opponent(), LOCATION_MZONE));
  }
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, kPlaces));
  Duel::SetPossibleOperationInfo(
      CATEGORY_POSITION, {.count = 1, .player = call.Opponent(), .param = POS_FACEDOWN_DEFENSE});
  // Applies only to a card activation; another effect that runs this target function leaves the
  // chain open.
  if (call.e.IsHasType(EFFECT_TYPE_ACTIVATE) && n >= 10) Duel::SetChainLimit(aux::FALSE);
  return true;
}

static bool is_archfiend(Card c) { return c.IsCode(CARD_RED_DRAGON_ARCHFIEND); }

static bool unaffected(Effect e, Effect applying) {
  return applying.IsActivated() && applying.GetOwnerPlayer() != e.GetHandlerPlayer();
}

static void activate(const Call& call) {
  int n = tally(call.tp);
  bool ran = false;
  // Puts a break between steps that run, but none before the first: with 6 summons and no free
  // zone, the immunity comes first and needs no break.
  auto next_step = [&ran] {
    if (ran) Duel::BreakEffect();
    ran = true;
  };
  if (n >= 1 && step::HasRoom(call.tp)) {
    next_step();
    Query guarded = synchros(call).Where(aux::NecroValleyFilter());
    Card synchro = step::SelectOne(call.tp, HINTMSG_SPSUMMON, guarded);
    if (synchro) Duel::SpecialSummon(synchro, call.tp);
  }
  if (n >= 3) {
    next_step();
    // Only your own turns count down. Activated in your turn, its End Phase uses up the first of
    // 2; in the opponent's turn, 1 already lasts to the end of your next turn.
    int span = Duel::IsTurnPlayer(call.tp) ? 2 : 1;
    constexpr ResetFlags kReset = RESET_PHASE | PHASE_END | RESET_SELF_TURN;
    aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 1),
                            {.players = Side::You, .reset = kReset, .reset_count = span});
    // Registered for the player, not on the monsters, so one that arrives after resolution is
    // covered too.
    FieldEffect(call.Handler(), EFFECT_IMMUNE_EFFECT)
        .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
        .SetTarget(aux::TargetBoolFunction(is_archfiend))
        .SetValue(unaffected)
        .SetReset(kReset, span)
        .RegisterFor(call.tp);
  }
  if (n >= 5) {
    next_step();
    Group monsters = Duel::GetMatchingGroup(turnable(call.tp));
    if (!monsters.empty()) Duel::ChangePosition(monsters, POS_FACEDOWN_DEFENSE);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_POSITION | CATEGORY_SET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  // Set up once per duel; one watcher per copy would count the same summon several times.
  aux::GlobalCheck(id, [c] {
    DuelWatcher(c, EVENT_SPSUMMON_SUCCESS).SetOperation(tally_summons).RegisterFor(PLAYER_0);
  });
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_RED_DRAGON_ARCHFIEND}};
}

}  // namespace c17269895
