// Cannot be Normal Summoned or Set. Must be Pendulum Summoned from the hand, or Special Summoned
// from the hand by Tributing 1 Dragon Fusion, 1 Dragon Synchro and 1 Dragon Xyz monster.
// Pendulum Zone: you cannot Pendulum Summon monsters, except Dragons. You can target 1 Dragon
// Fusion, Synchro or Xyz monster in your Graveyard; destroy this card, and if you do, Special
// Summon that monster. You can discard this card and pay 500 LP; add 1 Level 8 or lower Pendulum
// Dragon from your Deck to your hand. Gains ATK and DEF equal to half your opponent's LP. Once per
// turn: you can pay half your LP; shuffle all other cards on the field and in both Graveyards into
// the Decks.
#include "families/odd_eyes.h"

namespace c16306932 {

constexpr Passcode id = 16306932;

static bool is_pendulum(SummonType type) {
  return (type & SUMMON_TYPE_PENDULUM) == SUMMON_TYPE_PENDULUM;
}

static bool revive_limit_con(Effect e) { return !e.GetHandler().IsLocation(LOCATION_HAND); }

static bool lockedtg(Effect, Card m, Player, SummonType type) {
  return !m.IsRace(RACE_DRAGON) && is_pendulum(type);
}

static bool is_extra_dragon(Card m) {
  return m.IsRace(RACE_DRAGON) && m.IsType(TYPE_FUSION | TYPE_SYNCHRO | TYPE_XYZ);
}

static Query revivable(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([summonable = step::Summonable(call)](Card m) {
    return is_extra_dragon(m) && summonable(m);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanTargetWithRoom(call, revivable(call));
  Group target = step::Target(call.tp, HINTMSG_SPSUMMON, revivable(call));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(call.Handler()));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(target));
  return true;
}

static void spop(const Call& call) {
  if (step::DestroySelf(call) == 0) return;
  if (Card tc = step::RelatedTarget(call)) Duel::SpecialSummon(tc, call.tp);
}

static bool spsummon_condition(Effect e, Effect, Player, SummonType type) {
  return is_pendulum(type) && e.GetHandler().IsLocation(LOCATION_HAND);
}

// The Tributes of the procedure, by kind: a monster of two kinds stands in both pools.
static Group pool(Player tp, CardType kind) {
  return Duel::GetReleaseGroup(tp).Filter(
      [kind](Card m) { return m.IsRace(RACE_DRAGON) && m.IsType(kind); });
}

static Pick one_tribute(Player tp) {
  return {.min = 1, .check = aux::ChkfMMZ(tp, 1), .hint = HINTMSG_RELEASE, .cancelable = true};
}

static bool proccon(Effect, Card c) {
  Player tp = c.GetControler();
  if (Duel::GetLocationCount(tp, LOCATION_MZONE) <= -3) return false;
  for (CardType kind : {TYPE_FUSION, TYPE_SYNCHRO, TYPE_XYZ}) {
    if (!aux::CanSelectGroup(pool(tp, kind), one_tribute(tp))) return false;
  }
  return true;
}

static bool proctg(const Call& call) {
  Group picks = aux::SelectUnselectGroup(call.tp, pool(call.tp, TYPE_FUSION), one_tribute(call.tp));
  if (picks.size() == 1) {
    picks.Merge(
        aux::SelectUnselectGroup(call.tp, pool(call.tp, TYPE_SYNCHRO), one_tribute(call.tp)));
    if (picks.size() == 2) {
      picks.Merge(aux::SelectUnselectGroup(call.tp, pool(call.tp, TYPE_XYZ), one_tribute(call.tp)));
    }
  }
  if (picks.size() != 3) return false;
  call.e.SetLabelObject(picks);
  return true;
}

static void procop(const Call& call) {
  Group picks = call.e.GetLabelObject<Group>();
  call.e.ClearLabelObject();
  Duel::Release(picks, REASON_COST | REASON_MATERIAL);
}

static bool thcost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.IsDiscardable() && Duel::CheckLPCost(call.tp, 500);
  Duel::SendtoGrave(c, REASON_COST | REASON_DISCARD);
  Duel::PayLPCost(call.tp, 500);
  return true;
}

static int halfval(Effect e) { return Duel::GetLP(e.GetHandler().GetControler().Opponent()) / 2; }

static Query shuffled(const Call& call) {
  return Both(LOCATION_ONFIELD | LOCATION_GRAVE).Except(call.Handler()).Where(&Card::IsAbleToDeck);
}

static bool tdtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(shuffled(call));
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(Duel::GetMatchingGroup(shuffled(call))));
  return true;
}

static void tdop(const Call& call) {
  Group cards = Duel::GetMatchingGroup(shuffled(call));
  if (!cards.empty()) Duel::SendtoDeck(cards, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);
  c.EnableUnsummonable();

  SingleEffect(c, EFFECT_REVIVE_LIMIT)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetCondition(revive_limit_con)
      .Register();

  PlayerEffect(c, LOCATION_PZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CANNOT_NEGATE)
      .SetTarget(lockedtg)
      .Register();

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(spsummon_condition)
      .Register();

  SummonProcedure(c, LOCATION_HAND)
      .SetCondition(proccon)
      .SetTarget(proctg)
      .SetOperation(procop)
      .Register();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 1))
      .SetCost(thcost)
      .Does(action::Search(Yours(LOCATION_DECK,
                                 [](Card m) {
                                   return m.IsType(TYPE_PENDULUM) && m.IsRace(RACE_DRAGON) &&
                                          m.IsLevelBelow(8);
                                 }),
                           action::Chosen::kForNoPlayer))
      .Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetValue(halfval)
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});

  Ignition(c, LOCATION_MZONE)
      .SetCategory(CATEGORY_TODECK)
      .SetCountLimit(1)
      .SetCost(Cost::PayHalfLP)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16306932
