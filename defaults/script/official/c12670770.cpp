// When you activate this card, if CARD_CYBER_DRAGON is face-up on the field: you can banish 1 LIGHT
// Machine monster from your Deck. While CARD_CYBER_DRAGON is face-up on the field: you can banish 1
// LIGHT Machine monster from your Deck; once per turn, this card's activation included. Destroy it
// during your third Standby Phase after its activation. If this card on the field is sent to the
// Graveyard: Special Summon as many of your banished LIGHT Machine monsters as you can; they cannot
// activate their effects. Then destroy all Spells and Traps you control. You cannot conduct your
// Battle Phase the turn this effect resolves.
#include "families/cyber_dragon.h"

namespace c12670770 {

constexpr Passcode id = 12670770;
constexpr Timing kOpponentsTimings = TIMINGS_CHECK_MONSTER | TIMING_END_PHASE;
constexpr int kLastStandby = 3;

static bool rmfilter(Card c) {
  return c.IsRace(RACE_MACHINE) && c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsAbleToRemove();
}

static bool can_banish(Player tp) {
  return Duel::IsExistingMatchingCard(Own(tp, LOCATION_DECK).Where(rmfilter));
}

static bool cyber_dragon_out() {
  return Duel::IsExistingMatchingCard(
      Both(LOCATION_ONFIELD).Where(cyber_dragon::IsFaceupCyberDragon));
}

static void mark_banish(Card c) { c.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END); }

static void declare_banish() {
  Duel::SetOperationInfo(CATEGORY_REMOVE, CardsFrom(1, PLAYER_0, LOCATION_DECK));
}

// A Standby Phase of its controller's, other than the one it was activated in (the label).
static bool standby_con(Effect e) {
  return Duel::GetTurnPlayer() == e.GetHandlerPlayer() && Duel::GetTurnCount() != e.GetLabel();
}

static void standby_op(Effect e) {
  Card c = e.GetHandler();
  int turns = c.GetTurnCounter() + 1;
  c.SetTurnCounter(turns);
  if (turns == kLastStandby) Duel::Destroy(c, REASON_RULE);
}

static bool activation_tg(const Call& call) {
  if (call.IsProbe()) return true;
  Card c = call.Handler();
  // Activated in its controller's Standby Phase, it leaves that one out: it wears the reset too.
  bool in_own_standby = Duel::IsTurnPlayer(call.tp) && Duel::IsPhase(PHASE_STANDBY);
  Watcher(c, LOCATION_SZONE, EVENT_PHASE | PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCountLimit(1)
      .SetLabel(in_own_standby ? Duel::GetTurnCount() : 0)
      .SetCondition(standby_con)
      .SetOperation(standby_op)
      .SetReset(RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_STANDBY | RESET_SELF_TURN,
                in_own_standby ? kLastStandby + 1 : kLastStandby)
      .Register();
  c.SetTurnCounter(0);
  if (cyber_dragon_out() && can_banish(call.tp) &&
      Duel::SelectYesNo(call.tp, aux::Stringid(id, 0))) {
    declare_banish();
    mark_banish(c);
    c.RegisterFlagEffect(
        0, RESET_CHAIN, {.property = EFFECT_FLAG_CLIENT_HINT, .description = aux::Stringid(id, 0)});
  }
  return true;
}

static bool rmcon(const Call&) { return cyber_dragon_out(); }

static bool rmtg(const Call& call) {
  if (call.IsProbe()) return !call.Handler().HasFlagEffect(id) && can_banish(call.tp);
  declare_banish();
  mark_banish(call.Handler());
  return true;
}

static void rmop(const Call& call) {
  Card c = call.Handler();
  if (!c.HasFlagEffect(id) || !step::RelatedSelf(call)) return;
  Card card = step::SelectOne(call.tp, HINTMSG_REMOVE, Own(call.tp, LOCATION_DECK).Where(rmfilter));
  if (card) Duel::Remove(card, POS_FACEUP, REASON_EFFECT);
}

static bool spcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_ONFIELD); }

static bool sptg(const Call& call) {
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_REMOVED));
}

static void spop(const Call& call) {
  int zones = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  Group banished = Duel::GetMatchingGroup(Own(call.tp, LOCATION_REMOVED)
                                              .Where([](Card c) {
                                                return c.IsFaceup() && c.IsRace(RACE_MACHINE) &&
                                                       c.IsAttribute(ATTRIBUTE_LIGHT);
                                              })
                                              .Where(step::Summonable(call)));
  if (zones <= 0 || banished.empty()) return;
  if (step::IsOneAtATime(call.tp)) zones = 1;
  Group picked = step::Select(call.tp, HINTMSG_SPSUMMON, banished, zones, zones);
  for (Card monster : picked) {
    if (!Duel::SpecialSummonStep(monster, call.tp)) continue;
    SingleEffect(call.Handler(), EFFECT_CANNOT_TRIGGER)
        .SetDescription(aux::SystemString(3302))
        .SetProperty(EFFECT_FLAG_CLIENT_HINT)
        .SetReset(RESET_EVENT | RESETS_STANDARD)
        .RegisterOn(monster);
  }
  Duel::SpecialSummonComplete();
  Duel::Destroy(Duel::GetMatchingGroup(Own(call.tp, LOCATION_ONFIELD).Where(&Card::IsSpellTrap)),
                REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetHintTiming(TIMING_NONE, kOpponentsTimings)
      .SetTarget(activation_tg)
      .SetOperation(rmop)
      .Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCondition(rmcon)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();

  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(spcon)
      .SetCost(Cost::ForgoBattlePhase(aux::Stringid(id, 3)))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_CYBER_DRAGON}};
}

}  // namespace c12670770
