// Add 1 Level 5 or higher Illusion monster from your Deck to your hand, or Special Summon it, but
// it cannot activate its effects during the Main Phase this turn. You can banish this card from
// your Graveyard, then target 1 face-down card you control; return it to the hand, then you can
// Set 1 Spell/Trap from your hand. You can only use 1 effect of this card's name per turn, and
// only once that turn.
#include "families/azamina.h"

namespace c26334139 {

constexpr Passcode id = 26334139;

static Query fetched(const Call& call, bool room) {
  Effect e = call.e;
  Player tp = call.tp;
  return Own(tp, LOCATION_DECK).Where([e, tp, room](Card c) {
    return c.IsRace(RACE_ILLUSION) && c.IsMonster() && c.IsLevelAbove(5) &&
           (c.IsAbleToHand() || (room && c.IsCanBeSpecialSummoned(e, tp)));
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(fetched(call, step::HasRoom(call.tp)));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static bool locked(Effect e) {
  return Duel::IsMainPhase() && e.GetHandler().IsControler(e.GetOwnerPlayer());
}

static void thop(const Call& call) {
  bool room = step::HasRoom(call.tp);
  Card tc = step::SelectOne(call.tp, aux::Stringid(id, 2), fetched(call, room));
  if (!tc) return;
  Effect e = call.e;
  Player tp = call.tp;
  Card source = call.Handler();
  aux::ToHandOrElse(
      tc, tp,
      {.possible = [e, tp, room](Card c) { return room && c.IsCanBeSpecialSummoned(e, tp); },
       .action =
           [tp, source](Card c) {
             if (Duel::SpecialSummonStep(c, tp, {.position = POS_FACEUP})) {
               Effect lock = SingleEffect(source, EFFECT_CANNOT_TRIGGER)
                                 .SetDescription(aux::Stringid(id, 3))
                                 .SetProperty(EFFECT_FLAG_CLIENT_HINT)
                                 .SetCondition(locked)
                                 .SetReset(RESETS_STANDARD_PHASE_END);
               c.RegisterEffect(lock);
             }
             Duel::SpecialSummonComplete();
           },
       .description = aux::Stringid(id, 4)});
}

static bool thtg2(const Call& call) {
  Query facedown = Own(call.tp, LOCATION_ONFIELD).Where([](Card c) {
    return c.IsAbleToHand() && c.IsFacedown();
  });
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_RTOHAND, facedown);
}

static void thop2(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SendtoHand(tc, REASON_EFFECT) == 0) return;
  Duel::ShuffleHand(call.tp);
  Query settable = Own(call.tp, LOCATION_HAND).Where([](Card c) { return c.IsSSetable(); });
  if (!Duel::IsExistingMatchingCard(settable) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 5))) {
    return;
  }
  Card set = step::SelectOne(call.tp, HINTMSG_SET, settable);
  if (!set) return;
  Duel::BreakEffect();
  Duel::SSet(call.tp, set, call.tp, false);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMING_BATTLE_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMING_BATTLE_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .SetTarget(thtg2)
      .SetOperation(thop2)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26334139
