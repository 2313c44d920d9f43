// Must be Special Summoned from your Graveyard by banishing 1 51826619 and 1 87814728 from your
// hand, field or Graveyard. When your opponent activates a card or effect (Quick Effect): you can
// target 1 monster your opponent controls; destroy it, or, if it is a face-up EARTH monster, you
// can take control of it instead. Once per turn. During your opponent's turn (Quick Effect): you
// can Tribute this card; Special Summon 2 Magnet Warrior Sigma monsters from your banishment.
#include "families/magnet_warrior.h"

namespace c24431911 {

constexpr Passcode id = 24431911;
constexpr Passcode kFirst = 51826619, kSecond = 87814728;

static Group summon_cards(Player tp) {
  return Duel::GetMatchingGroup(
      Own(tp, LOCATION_HAND | LOCATION_MZONE | LOCATION_GRAVE).Where([](Card c) {
        return c.IsCode({kFirst, kSecond}) && (!c.IsOnField() || c.IsFaceup()) &&
               c.IsAbleToRemoveAsCost() &&
               aux::SpElimFilter(c, {.faceup = true, .field_anyway = true});
      }));
}

static Pick pair_pick(Player tp, bool cancelable) {
  GroupCheck room = aux::ChkfMMZ(tp, 1);
  return {.min = 2,
          .check =
              [room](const Group& g) {
                if (g.size() < 2) return Verdict(true);
                bool one_each = g.IsExists([](Card c) { return c.IsCode(kFirst); }) &&
                                g.IsExists([](Card c) { return c.IsCode(kSecond); });
                return Verdict(one_each && room(g).ok);
              },
          .hint = HINTMSG_REMOVE,
          .cancelable = cancelable};
}

static bool proccon(Effect, Card c) {
  if (!c) return true;
  Player tp = c.GetControler();
  Group pool = summon_cards(tp);
  return pool.size() >= 2 && aux::CanSelectGroup(pool, pair_pick(tp, false));
}

static bool proctg(const Call& call) {
  Group picked = aux::SelectUnselectGroup(call.tp, summon_cards(call.tp), pair_pick(call.tp, true));
  if (picked.size() != 2) return false;
  call.e.SetLabelObject(picked);
  return true;
}

static void procop(const Call& call) {
  if (!call.e.HasLabelObject()) return;
  Group picked = call.e.GetLabelObject<Group>();
  call.e.ClearLabelObject();
  Duel::Remove(picked, POS_FACEUP, REASON_COST);
}

static bool descon(const Call& call) { return call.rp == call.Opponent(); }

// Kept on the link: a second answer in the same chain, its count renewed by a turn face-down, has
// a target of its own.
struct Answer {
  bool earth = false;  // the target was a face-up EARTH monster as it was targeted
};

static bool destg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE);
  if (call.chkc) return monsters.Matches(call.chkc) && call.chkc->IsCanBeEffectTarget(call.e);
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  Group target = step::Target(call.tp, HINTMSG_DESTROY, monsters);
  Card tc = target.GetFirst();
  const bool earth = tc.IsFaceup() && tc.IsAttribute(ATTRIBUTE_EARTH);
  call.e.GetChainData<Answer>().earth = earth;
  if (earth) {
    Duel::SetPossibleOperationInfo(CATEGORY_DESTROY, TheCards(target));
    Duel::SetPossibleOperationInfo(CATEGORY_CONTROL, TheCards(target));
  } else {
    Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(target));
  }
  return true;
}

static void desop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  if (call.e.GetChainData<Answer>().earth && tc.IsControlerCanBeChanged() &&
      Duel::SelectYesNo(call.tp, aux::Stringid(id, 3))) {
    Duel::GetControl(tc, call.tp);
  } else {
    Duel::Destroy(tc, REASON_EFFECT);
  }
}

static bool spcon(const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); }

static Query sigmas(const Call& call) {
  return Own(call.tp, LOCATION_REMOVED).Where([summonable = step::Summonable(call)](Card c) {
    return c.IsFaceup() && c.IsMonster() && magnet_warrior::IsSigma(c) && summonable(c);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetMZoneCount(call.tp, call.Handler()) >= 2 &&
           !Duel::IsPlayerAffectedByEffect(call.tp, CARD_BLUEEYES_SPIRIT) &&
           Duel::GetMatchingGroup(sigmas(call)).size() >= 2;
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(2, PLAYER_0, LOCATION_REMOVED));
  return true;
}

static void spop(const Call& call) {
  if (Duel::GetLocationCount(call.tp, LOCATION_MZONE) < 2 ||
      Duel::IsPlayerAffectedByEffect(call.tp, CARD_BLUEEYES_SPIRIT)) {
    return;
  }
  Group picked = step::Select(call.tp, HINTMSG_SPSUMMON, sigmas(call), 2, 2);
  if (picked.size() == 2) Duel::SpecialSummon(picked, call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  c.AddMustBeSpecialSummoned();

  SummonProcedure(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition(proccon)
      .SetTarget(proctg)
      .SetOperation(procop)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_CONTROL)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCondition(spcon)
      .SetCost(Cost::SelfTribute)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kFirst, kSecond},
          .listed_series = {SET_MAGNET_WARRIOR_SIGMA}};
}

}  // namespace c24431911
