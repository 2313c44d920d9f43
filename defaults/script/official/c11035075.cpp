// Special Summon 1 Level 1 or Rank 1 monster from either Graveyard and equip this card to it. In
// each End Phase its Level or Rank rises by 1. From 3: it gains its base ATK. From 5: it is
// unaffected by the opponent's activated effects. From 7, in your Standby Phase: send every card on
// the field to the Graveyard.
#include "card_script.h"
#include "families/self_equipping.h"

namespace c11035075 {

// Resolving the activation equips this card to the summoned monster and sets a flag under id. The
// later effects test that flag, so they work only after the equip went through. lvop supplies the
// growth, and has_grown_to reads the monster's current Level or Rank for all three stages, so no
// separate counter is kept.
constexpr Passcode id = 11035075;

static Query candidates() {
  return Both(LOCATION_GRAVE).Where([](Card c) { return c.IsLevel(1) || c.IsRank(1); });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return call.e.IsHasType(EFFECT_TYPE_ACTIVATE) && step::HasRoom(call.tp) &&
           Duel::IsExistingMatchingCard(candidates().Where(step::Summonable(call)));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_EITHER, LOCATION_GRAVE));
  Duel::SetOperationInfo(CATEGORY_EQUIP, TheCards(call.Handler(), call.tp));
  return true;
}

static void spop(const Call& call) {
  Card c = call.Handler();
  Card monster = step::SummonOne(call, candidates());
  // The tests run left to right, so Equip is tried only once a monster was summoned and this card
  // is staying. Any failure ends here without the flag, which leaves the later effects off.
  if (!monster || !self_equipping::IsStaying(call) || !Duel::Equip(call.tp, c, monster)) {
    return c.CancelToGrave(false);
  }
  c.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD);
  self_equipping::LimitToLabelled(c, monster);
}

static void lvop(const Call& call) {
  Card ec = call.Handler().GetEquipTarget();
  if (!ec || !(ec.HasLevel() || ec.HasRank())) return;
  // Each resolution adds another lasting +1, so the increases stack: a Level 1 monster is 3 after
  // two End Phases, 5 after four and 7 after six.
  step::Give(call.Handler(), ec, ec.HasLevel() ? EFFECT_UPDATE_LEVEL : EFFECT_UPDATE_RANK, 1,
             RESET_EVENT | RESETS_STANDARD, EFFECT_FLAG_CANNOT_DISABLE);
}

static bool has_grown_to(Effect e, int stage) {
  Card c = e.GetHandler();
  Card ec = c.GetEquipTarget();
  // The stage itself counts: for stage 3, Level 3 passes and Level 2 does not.
  return c.HasFlagEffect(id) && ec && (ec.IsLevelAbove(stage) || ec.IsRankAbove(stage));
}

static bool immune(Effect e, Effect te) {
  // Only activated effects are blocked; the opponent's continuous effects still apply to the
  // monster.
  return te.GetOwnerPlayer() == e.GetHandlerPlayer().Opponent() && te.IsActivated();
}

static bool tgcon(const Call& call) {
  return Duel::IsTurnPlayer(call.tp) && has_grown_to(call.e, 7);
}

static bool tgtg(const Call& call) {
  int count = Duel::GetFieldGroupCount(call.tp, LOCATION_ONFIELD, LOCATION_ONFIELD);
  if (call.IsProbe()) return count > 0;
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(count, PLAYER_ALL, LOCATION_ONFIELD));
  return true;
}

static void tgop(const Call& call) {
  // The field is read again on resolution, so cards that arrived after the activation are sent
  // too.
  Duel::SendtoGrave(Duel::GetFieldGroup(call.tp, LOCATION_ONFIELD, LOCATION_ONFIELD),
                    REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_EQUIP)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCost(aux::RemainFieldCost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  // With no turn player test, this runs in both players' End Phases, unlike the Standby Phase
  // effect below.
  ForcedTrigger(c, LOCATION_SZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_LVCHANGE)
      .SetCountLimit(1)
      .SetCondition([](Effect e) { return e.GetHandler().HasFlagEffect(id); })
      .SetOperation(lvop)
      .Register();

  EquipEffect(c, EFFECT_UPDATE_ATTACK)
      .SetCondition([](Effect e) { return has_grown_to(e, 3); })
      .SetValue([](Effect, Card monster) { return monster.GetBaseAttack(); })
      .Register();

  EquipEffect(c, EFFECT_IMMUNE_EFFECT)
      .SetCondition([](Effect e) { return has_grown_to(e, 5); })
      .SetValue(immune)
      .Register();

  ForcedTrigger(c, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetCountLimit(1)
      .SetCondition(tgcon)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11035075
