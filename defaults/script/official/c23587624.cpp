// If your opponent controls a monster and you control none: Special Summon 1 monster of Level 10 or
// lower that cannot be Normal Summoned from your hand, ignoring its summoning conditions. It is
// unaffected by your other cards' effects, and is shuffled into the Deck during your opponent's
// next End Phase. For the rest of this turn you cannot Summon or Set monsters, and your opponent
// takes no damage.
#include "card_script.h"

namespace c23587624 {

constexpr Passcode id = 23587624;
constexpr SummonOptions kIgnoringConditions = {.ignore_conditions = true};

static bool condition(const Call& call) {
  return Duel::GetFieldGroupCount(call.Opponent(), LOCATION_MZONE) > 0 &&
         Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) == 0;
}

static Query monsters(const Call& call) {
  return Own(call.tp, LOCATION_HAND)
      .Where([](Card c) {
        return c.GetOriginalLevel() <= 10 && !c.IsSummonableCard() && c.IsMonster();
      })
      .Where(step::Summonable(call, kIgnoringConditions));
}

static bool target(const Call& call) { return step::FindToSummon(call, monsters(call)); }

// Unaffected by the effects of the activating player's other cards.
static bool immval(Effect e, Effect applying) {
  return applying.GetOwnerPlayer() == e.GetOwnerPlayer() && applying.GetHandler() != e.GetHandler();
}

static void tdop(const Group& cards, const Call&) {
  Duel::SendtoDeck(cards, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static void summon(const Call& call) {
  Card tc = step::SelectOne(call.tp, HINTMSG_SPSUMMON, monsters(call));
  if (tc && Duel::SpecialSummonStep(tc, call.tp, kIgnoringConditions)) {
    Effect immunity = SingleEffect(call.Handler(), EFFECT_IMMUNE_EFFECT)
                          .WhileIn(LOCATION_MZONE)
                          .SetValue(immval)
                          .SetReset(RESET_EVENT | RESETS_STANDARD);
    tc.RegisterEffect(immunity, /*forced=*/true);
    Player opponent = call.Opponent();
    bool own_turn_or_end = Duel::IsTurnPlayer(call.tp) || Duel::IsPhase(PHASE_END);
    // Only the opponent's End Phases count, so that a next turn of theirs that is skipped hands the
    // return on to their turn after it; summoned in an End Phase, the monster stays through it.
    int summoned_in_end = Duel::IsPhase(PHASE_END) ? Duel::GetTurnCount() : 0;
    aux::DelayedOperation(tc, call,
                          {.phase = PHASE_END,
                           .flag = id,
                           .operation = tdop,
                           .condition =
                               [opponent, summoned_in_end](const Group&, const Call&) {
                                 return Duel::IsTurnPlayer(opponent) &&
                                        Duel::GetTurnCount() != summoned_in_end;
                               },
                           .reset = RESET_PHASE | PHASE_END | RESET_OPPO_TURN,
                           .reset_count = own_turn_or_end ? 2 : 1,
                           .hint = aux::Stringid(id, 1)});
  }
  Duel::SpecialSummonComplete();
}

static void activate(const Call& call) {
  if (step::HasRoom(call.tp)) summon(call);
  Effect lock = step::LockPlayer(call, EFFECT_CANNOT_SUMMON, aux::Stringid(id, 2));
  lock.Clone().SetCode(EFFECT_CANNOT_MSET).RegisterFor(call.tp);
  lock.Clone().SetCode(EFFECT_CANNOT_SPECIAL_SUMMON).RegisterFor(call.tp);
  Effect shield = PlayerEffect(call.Handler(), EFFECT_CHANGE_DAMAGE, Side::Opponent)
                      .SetValue(0)
                      .SetReset(RESET_PHASE | PHASE_END)
                      .RegisterFor(call.tp);
  shield.Clone().SetCode(EFFECT_NO_EFFECT_DAMAGE).RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23587624
