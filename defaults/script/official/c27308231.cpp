// Target 1 K9 or Rank 5 Xyz Monster you control; Special Summon from your Extra Deck 1 K9 Xyz
// Monster with a different name, by using that face-up monster you control as material. You can
// activate only one card of this name per turn.
// At the end of the Battle Phase, if your K9 monster battled this turn: you can Set this card from
// your Graveyard. You can use this effect of this card's name only once per turn.
#include "families/k9.h"

namespace c27308231 {

constexpr Passcode id = 27308231;

static Query successors(const Call& call, Card material) {
  return Own(call.tp, LOCATION_EXTRA).Where([call, material](Card c) {
    return material.IsType(TYPE_XYZ, {.summoned = c, .type = SUMMON_TYPE_XYZ, .player = call.tp}) &&
           k9::Is(c) && !c.IsCode(material.GetCode()) && c.IsType(TYPE_XYZ) &&
           Xyz::CanSummonOnTop(call, material, c);
  });
}

static Query materials(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([call](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_XYZ) && (k9::Is(c) || c.IsRank(5)) &&
           Xyz::MayBeSoleMaterial(call.tp, c) && Duel::IsExistingMatchingCard(successors(call, c));
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return step::CanTarget(call, materials(call));
  step::Target(call.tp, HINTMSG_TARGET, materials(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  return true;
}

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc || !tc.IsControler(call.tp) || tc.IsImmuneToEffect(call.e) ||
      !Xyz::MayBeSoleMaterial(call.tp, tc)) {
    return;
  }
  Card xyz = step::SelectOne(call.tp, HINTMSG_SPSUMMON, successors(call, tc));
  if (xyz) Xyz::SummonOnTop(call, tc, xyz, false);
}

static bool setcon(const Call& call) { return Duel::HasFlagEffect(call.tp, id); }

static bool settg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsSSetable();
  return step::DeclareSelf(call, CATEGORY_LEAVE_GRAVE, PLAYER_0);
}

static void setop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c && c.IsSSetable()) Duel::SSet(call.tp, c);
}

// After each battle: the player whose K9 monster took part is marked for the turn.
static void mark_battlers(const Call&) {
  for (Player player : {PLAYER_0, PLAYER_1}) {
    Card monster = Duel::GetBattleMonster(player);
    if (monster && k9::Is(monster)) {
      Duel::RegisterFlagEffect(player, id, RESET_PHASE | PHASE_END);
    }
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_PHASE + PHASE_BATTLE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(setcon)
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();

  aux::GlobalCheck(
      id, [c] { DuelWatcher(c, EVENT_BATTLED).SetOperation(mark_battlers).RegisterFor(PLAYER_0); });
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_K9}}; }

}  // namespace c27308231
