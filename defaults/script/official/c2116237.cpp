// Banish 1 face-up CARD_VISAS_STARFROST you control until the End Phase; Special Summon 1 Heart
// monster with 3000 ATK from your Extra Deck, ignoring its Summoning Conditions. Once one of its
// effects has been activated, it cannot activate effects again, and it is banished face-down during
// the End Phase. If your opponent Special Summons a monster from the Extra Deck while this card is
// in your Graveyard: you can add this card to your hand. You can only activate 1 card of this name
// per turn, and use its Graveyard effect of this name once per turn.
#include "card_script.h"

namespace c2116237 {

constexpr Passcode id = 2116237;
constexpr Passcode kActivatedFlag = id + 1;

static Query summonable(Effect e, Player tp, const Group& leaving) {
  return Own(tp, LOCATION_EXTRA).Where([e, tp, leaving](Card c) {
    return c.IsSetCard(SET_HEART) && c.IsAttack(3000) &&
           c.IsCanBeSpecialSummoned(e, tp, {.ignore_conditions = true}) &&
           Duel::GetLocationCountFromEx(tp, leaving, c) > 0;
  });
}

static Query banished(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([e = call.e, tp = call.tp](Card c) {
    return c.IsFaceup() && c.IsCode(CARD_VISAS_STARFROST) && c.IsAbleToRemoveAsCost() &&
           Duel::IsExistingMatchingCard(summonable(e, tp, c));
  });
}

static bool cost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(banished(call));
  Card card = step::SelectOne(call.tp, HINTMSG_REMOVE, banished(call));
  aux::RemoveUntil(card, REASON_COST, call,
                   {.phase = PHASE_END, .flag = id, .hint = aux::Stringid(id, 2)});
  return true;
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(summonable(call.e, call.tp, {}));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  Duel::SetPossibleOperationInfo(CATEGORY_REMOVE, CardsFrom(1, PLAYER_0, LOCATION_MZONE));
  return true;
}

static void mark_activation(const Call& call) {
  Card monster = call.e.GetHandler();
  if (call.re.GetHandler() == monster) {
    monster.RegisterFlagEffect(kActivatedFlag, RESET_EVENT | RESETS_STANDARD);
  }
}

static void unmark_negated(const Call& call) {
  Card monster = call.e.GetHandler();
  if (call.re.GetHandler() == monster) monster.ResetFlagEffect(kActivatedFlag);
}

static bool has_activated(Effect e) { return e.GetHandler().HasFlagEffect(kActivatedFlag); }

static void banish_facedown(const Group& cards, const Call&) {
  Duel::Remove(cards, POS_FACEDOWN, REASON_EFFECT);
}

static void activate(const Call& call) {
  Card c = call.Handler();
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summonable(call.e, call.tp, {}));
  if (monster && Duel::SpecialSummonStep(monster, call.tp, {.ignore_conditions = true})) {
    Effect watch = Watcher(c, LOCATION_MZONE, EVENT_CHAINING)
                       .SetOperation(mark_activation)
                       .SetReset(RESET_EVENT | RESETS_STANDARD)
                       .RegisterOn(monster);
    watch.Clone().SetCode(EVENT_CHAIN_NEGATED).SetOperation(unmark_negated).RegisterOn(monster);
    SingleEffect(c, EFFECT_CANNOT_TRIGGER)
        .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
        .SetCondition(has_activated)
        .SetReset(RESET_EVENT | RESETS_STANDARD)
        .RegisterOn(monster);
    aux::DelayedOperation(monster, call,
                          {.phase = PHASE_END,
                           .flag = id,
                           .operation = banish_facedown,
                           .hint = aux::Stringid(id, 3),
                           .description = aux::Stringid(id, 4)});
  }
  Duel::SpecialSummonComplete();
}

static bool thcon(const Call& call) {
  return call.eg.IsExists([opp = call.Opponent()](Card c) {
    return c.IsSummonPlayer(opp) && c.IsSummonLocation(LOCATION_EXTRA);
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsAbleToHand();
  return step::DeclareSelf(call, CATEGORY_TOHAND, PLAYER_0);
}

static void thop(const Call& call) {
  if (Card c = step::RelatedSelf(call)) step::AddToHand(call.tp, c);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_REMOVE)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E | TIMING_MAIN_END)
      .SetCountLimit(1, id)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DELAY, EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetCountLimit(1, {id, 1})
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_VISAS_STARFROST},
          .listed_series = {SET_HEART}};
}

}  // namespace c2116237
