// Before damage calculation, if this card battles a monster (Quick Effect): you can send 1 Deskbot
// monster, except 22227683, from your Deck to the Graveyard; this card gains ATK and DEF equal to
// its Level x 500 during that damage calculation only, also your opponent takes no battle damage
// for the rest of this turn. If this card destroys an opponent's monster by battle: you can
// Special Summon 2 Deskbot monsters with different Levels from your hand and/or Graveyard in
// Defense Position.
#include "families/deskbot.h"

namespace c22227683 {

constexpr Passcode id = 22227683;

static bool atkcon(const Call& call) { return static_cast<bool>(call.Handler().GetBattleTarget()); }

static Query sent(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return deskbot::IsMember(c) && c.IsMonster() && !c.IsCode(id) && c.IsAbleToGrave();
  });
}

static bool atktg(const Call& call) {
  if (call.IsProbe()) {
    return !call.Handler().HasFlagEffect(id) && Duel::IsExistingMatchingCard(sent(call));
  }
  call.Handler().RegisterFlagEffect(id, RESET_CHAIN);
  return step::Declare(call, CATEGORY_TOGRAVE, CardsFrom(1, PLAYER_0, LOCATION_DECK));
}

static void atkop(const Call& call) {
  Card c = call.Handler();
  Card tc = step::SelectOne(call.tp, HINTMSG_TOGRAVE, sent(call));
  if (tc && Duel::SendtoGrave(tc, REASON_EFFECT) > 0 && tc.IsLocation(LOCATION_GRAVE) &&
      c.IsRelateToBattle() && c.IsFaceup()) {
    int gain = tc.GetLevel() * 500;
    for (Code code : {EFFECT_UPDATE_ATTACK, EFFECT_UPDATE_DEFENSE}) {
      Effect up = SingleEffect(c, code).SetValue(gain).SetReset(RESET_EVENT | RESETS_STANDARD |
                                                                RESET_PHASE | PHASE_DAMAGE_CAL);
      c.RegisterEffect(up);
    }
  }
  PlayerEffect(c, EFFECT_AVOID_BATTLE_DAMAGE, Side::Opponent)
      .SetDescription(aux::Stringid(id, 1))
      .AddProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetValue(1)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static Filter summonable(const Call& call) {
  return [e = call.e, tp = call.tp](Card c) {
    return deskbot::IsMember(c) && c.IsMonster() &&
           c.IsCanBeSpecialSummoned(e, tp, {.position = POS_FACEUP_DEFENSE});
  };
}

static Query candidates(const Call& call) {
  return step::GraveGuarded(call,
                            Own(call.tp, LOCATION_HAND | LOCATION_GRAVE).Where(summonable(call)));
}

static Query partners(const Call& call, Card first) {
  return candidates(call).Except(first).Where(
      [first](Card c) { return c.GetLevel() != first.GetLevel(); });
}

static bool can_summon_two(Player tp) {
  return !Duel::IsPlayerAffectedByEffect(tp, CARD_BLUEEYES_SPIRIT) && step::HasRoom(tp, 2);
}

static Query firsts(const Call& call) {
  return candidates(call).Where(
      [call](Card c) { return Duel::IsExistingMatchingCard(partners(call, c)); });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return can_summon_two(call.tp) && Duel::IsExistingMatchingCard(firsts(call));
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON,
                       CardsFrom(2, PLAYER_0, LOCATION_HAND | LOCATION_GRAVE));
}

static void spop(const Call& call) {
  if (!can_summon_two(call.tp)) return;
  Card first = step::SelectOne(call.tp, HINTMSG_SPSUMMON, firsts(call));
  if (!first) return;
  Card second = step::SelectOne(call.tp, HINTMSG_SPSUMMON, partners(call, first));
  if (!second) return;
  Group both = Group().AddCard(first).AddCard(second);
  Duel::SpecialSummon(both, call.tp, {.position = POS_FACEUP_DEFENSE});
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE, EVENT_PRE_DAMAGE_CALCULATE)
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_ATKCHANGE | CATEGORY_DEFCHANGE)
      .SetCondition(atkcon)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(aux::bdocon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_DESKBOT}};
}

}  // namespace c22227683
