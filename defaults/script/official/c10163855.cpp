// If this card is Normal Summoned: you can change it to Defense Position, and if you do, inflict
// 500 damage to the opponent. If this card is destroyed by battle, or sent to the Graveyard by a
// card effect: you can add 1 Level 8 Rock monster from your Deck to your hand, or, if
// CARD_FOSSIL_FUSION is in your Graveyard, Special Summon it instead. For the rest of this turn you
// cannot activate cards or effects of that name. You can only use this effect once per turn.
#include "card_script.h"

namespace c10163855 {

constexpr Passcode id = 10163855;

static bool postg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.IsAttackPos() && c.IsCanChangePosition();
  return step::DeclareSelf(call, CATEGORY_POSITION, PLAYER_0);
}

static void posop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c && Duel::ChangePosition(c, POS_FACEUP_DEFENSE) > 0) {
    Duel::Damage(call.Opponent(), 500, REASON_EFFECT);
  }
}

static bool can_summon(Player tp) {
  return Duel::GetLocationCount(tp, LOCATION_MZONE) > 0 &&
         Duel::IsExistingMatchingCard(
             Own(tp, LOCATION_GRAVE).Where([](Card c) { return c.IsCode(CARD_FOSSIL_FUSION); }));
}

static Query rocks(const Call& call, bool summonable) {
  return Own(call.tp, LOCATION_DECK).Where([e = call.e, tp = call.tp, summonable](Card c) {
    return c.IsLevel(8) && c.IsRace(RACE_ROCK) &&
           (c.IsAbleToHand() || (summonable && c.IsCanBeSpecialSummoned(e, tp)));
  });
}

static bool thcon(const Call& call) { return call.Handler().IsReason(REASON_EFFECT); }

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(rocks(call, can_summon(call.tp)));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  bool summonable = can_summon(call.tp);
  Card rock = step::SelectOne(call.tp, HINTMSG_SELECT, rocks(call, summonable));
  if (!rock) return;
  Player tp = call.tp;
  aux::ToHandOrElse(
      rock, tp,
      {.possible = [e = call.e, tp,
                    summonable](Card c) { return summonable && c.IsCanBeSpecialSummoned(e, tp); },
       .action = [tp](Card c) { Duel::SpecialSummon(c, tp); },
       .description = aux::Stringid(id, 2)});
  PlayerEffect(call.Handler(), EFFECT_CANNOT_ACTIVATE, Side::You)
      .SetLabel(rock.GetCode())
      .SetValue([](Effect e, Effect re) { return re.GetHandler().IsCode(e.GetLabel<Passcode>()); })
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(tp);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION | CATEGORY_DAMAGE)
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();
  Effect search = OptionalTrigger(c, EVENT_BATTLE_DESTROYED)
                      .SetDescription(aux::Stringid(id, 1))
                      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_SPECIAL_SUMMON)
                      .SetProperty(EFFECT_FLAG_DELAY)
                      .SetCountLimit(1, id)
                      .SetTarget(thtg)
                      .SetOperation(thop)
                      .Register();
  search.Clone().SetCode(EVENT_TO_GRAVE).SetCondition(thcon).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_FOSSIL_FUSION}};
}

}  // namespace c10163855
