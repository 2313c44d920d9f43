// The Runick Quick-Play Spells: an effect of their own, or a summon from the Extra Deck.
#include "card_script.h"

namespace runick {
namespace {

// The player's next Battle Phase, never the one under way.
void SkipNextBattlePhase(const Call& call) {
  // The skip belongs to activating the card, so an operation applied through another kind of
  // effect leaves the Battle Phase alone.
  if (!call.e.IsHasType(EFFECT_TYPE_ACTIVATE)) return;
  bool under_way = Duel::IsBattlePhase(call.tp);
  // The reset counts the player's own Battle Phases. One already under way would use up a count of
  // 1 at once, so 2 is needed to reach the next.
  Effect skip = PlayerEffect(call.Handler(), EFFECT_SKIP_BP, Side::You)
                    .SetReset(RESET_PHASE | PHASE_BATTLE | RESET_SELF_TURN, under_way ? 2 : 1);
  if (under_way) {
    // The label keeps the current turn, and the skip stays idle during it: set in turn 5, it first
    // applies in a later turn.
    skip.SetLabel(Duel::GetTurnCount()).SetCondition([](Effect e) {
      return Duel::GetTurnCount() != e.GetLabel();
    });
  }
  skip.RegisterFor(call.tp);
}

Query Monsters(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA).Where([e = call.e, tp = call.tp](Card c) {
    // Room is asked for each monster in the Extra Monster Zones alone, the same zones that
    // SummonOperation then summons to.
    return c.IsSetCard(SET_RUNICK) && c.IsCanBeSpecialSummoned(e, tp) &&
           Duel::GetLocationCountFromEx(tp, {}, c, {.user = tp, .zones = ZONES_EMZ}) > 0;
  });
}

bool SummonTarget(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(Monsters(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
  return true;
}

void SummonOperation(const Call& call) {
  // The query runs again at resolution, because the Extra Deck and the zones may have changed.
  // Finding no monster still leads to the Battle Phase skip.
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, Monsters(call));
  if (monster) Duel::SpecialSummon(monster, call.tp, {.zones = ZONES_EMZ});
  SkipNextBattlePhase(call);
}

bool OwnTarget(const Call& call, const RunickEffect& own) {
  // With chkc set the question is only whether that card is a legal target, which the card's own
  // target function decides.
  if (call.chkc) return static_cast<bool>(own.target(call));
  int count = own.banish(call).Int();
  if (call.IsProbe()) {
    // The opponent's Deck must hold the full number: with 3 to banish and 2 cards left, this
    // branch cannot be chosen.
    return (!own.target || own.target(call)) && count > 0 && Duel::IsPlayerCanRemove(call.tp) &&
           Duel::GetFieldGroupCount(call.Opponent(), LOCATION_DECK) >= count;
  }
  own.target(call);
  if (count > 0) {
    Duel::SetOperationInfo(CATEGORY_REMOVE, CardsFrom(count, call.Opponent(), LOCATION_DECK));
  }
  return true;
}

Callback OwnOperation(const RunickEffect& own) {
  return [own](const Call& call) {
    // An own operation that reports failure prevents the banishing, but not the skip below.
    if ((!own.operation || own.operation(call)) && Duel::IsPlayerCanRemove(call.tp)) {
      // The number is worked out afresh at resolution, so it may differ from the one announced.
      Group top = Duel::GetDecktopGroup(call.Opponent(), own.banish(call).Int());
      if (!top.empty()) {
        // Banishing from the top of the Deck would otherwise cause it to be shuffled.
        Duel::DisableShuffleCheck();
        // The break separates two effects, so it is left out when the banishing is the only one.
        if (own.operation) Duel::BreakEffect();
        Duel::Remove(top, POS_FACEUP, REASON_EFFECT);
      }
    }
    SkipNextBattlePhase(call);
  };
}

// The one activation takes on the category, property and operation of the chosen branch.
bool ChooseBranch(const Call& call, Passcode id, const RunickEffect& own) {
  // Only the card's own effect can have targets, so the question goes straight to it.
  if (call.chkc) return OwnTarget(call, own);
  // Both branches are tested as probes even during the real activation, so nothing is targeted or
  // announced before the player has chosen.
  bool can_use_own = OwnTarget(call.AsProbe(), own);
  bool can_summon = SummonTarget(call.AsProbe());
  if (call.IsProbe()) return can_use_own || can_summon;
  int branch = Duel::SelectEffect(
      call.tp, {{can_use_own, aux::Stringid(id, 0)}, {can_summon, aux::Stringid(id, 1)}});
  if (branch == 1) {
    // The property must be in place before OwnTarget runs, since that call does the targeting.
    if (own.property) call.e.SetProperty(own.property);
    call.e.SetCategory(own.category | CATEGORY_REMOVE).SetOperation(OwnOperation(own));
    return OwnTarget(call, own);
  }
  // Clears the property for the summon and for the empty case, since the same effect object serves
  // each activation and could still hold that of the other branch.
  call.e.SetProperty(EFFECT_FLAG_NONE);
  if (branch == 2) {
    call.e.SetCategory(CATEGORY_SPECIAL_SUMMON).SetOperation(SummonOperation);
    return SummonTarget(call);
  }
  // With no branch chosen, the operation is emptied so that one set earlier cannot run.
  call.e.SetCategory(CATEGORY_NONE).SetOperation({});
  return true;
}

Effect FreeActivation(Card c, Passcode id) {
  // The limit is counted by id, one activation per turn, so effects with the same id share it.
  return Activation(c)
      .SetHintTiming(Timing{}, TIMINGS_CHECK_MONSTER | TIMING_END_PHASE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH);
}

}  // namespace
}  // namespace runick

Effect Effect::CreateMysteruneQPEffect(Card c, Passcode id, const RunickEffect& own) {
  return runick::FreeActivation(c, id).SetTarget(
      [=](const Call& call) { return runick::ChooseBranch(call, id, own); });
}

// Used when the card's own effect answers an event, while the summon can be activated freely. One
// activation cannot have both timings, so each branch gets its own, with its category and
// operation fixed from the start instead of being set by ChooseBranch.
std::pair<Effect, Effect> Effect::CreateMysteruneQPEffect(Card c, Passcode id,
                                                          const RunickEffect& own,
                                                          EventCode event) {
  Effect own_branch =
      Activation(c, event)
          .SetDescription(aux::Stringid(id, 0))
          .SetCategory(own.category | CATEGORY_REMOVE)
          .SetProperty(own.property)
          .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
          .SetTarget([own](const Call& call) { return runick::OwnTarget(call, own); })
          .SetOperation(runick::OwnOperation(own));
  Effect summon_branch = runick::FreeActivation(c, id)
                             .SetDescription(aux::Stringid(id, 1))
                             .SetCategory(CATEGORY_SPECIAL_SUMMON)
                             .SetTarget([](const Call& call) {
                               Cost::HintSelectedEffect(call);
                               return runick::SummonTarget(call);
                             })
                             .SetOperation(runick::SummonOperation);
  return {own_branch, summon_branch};
}
