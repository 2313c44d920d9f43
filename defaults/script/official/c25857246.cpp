// Must be Ritual Summoned; it cannot be Ritual Summoned with a monster whose Level is 8. When an
// opponent's monster declares an attack: you can banish 1 Nekroz card from your field or Graveyard
// and discard this card; negate the attack, then end the Battle Phase. You can Tribute up to 2
// monsters; draw that many cards. You can use each effect of this card's name only once per turn.
#include "families/nekroz.h"

namespace c25857246 {

constexpr Passcode id = 25857246;

static bool negcost(const Call& call) {
  Card c = call.Handler();
  Query banished = nekroz::Banishable(call.tp);
  if (call.IsProbe()) return c.IsDiscardable() && Duel::IsExistingMatchingCard(banished);
  Card card = step::SelectOne(call.tp, HINTMSG_REMOVE, banished);
  Duel::Remove(card, POS_FACEUP, REASON_COST);
  Duel::SendtoGrave(c, REASON_COST | REASON_DISCARD);
  return true;
}

static void negop(const Call& call) {
  if (Duel::NegateAttack()) {
    Duel::SkipPhase(call.Opponent(), PHASE_BATTLE, RESET_PHASE | PHASE_BATTLE_STEP);
  }
}

static bool tributable(Card c) { return c.IsMonster() && c.IsReleasableByEffect(); }

static bool drtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsPlayerCanDraw(call.tp, 1) &&
           Duel::CheckReleaseGroupEx(call.tp, {.filter = tributable});
  }
  Duel::SetOperationInfo(CATEGORY_DRAW, {.count = 0, .player = call.tp, .param = 1});
  return true;
}

static void drop(const Call& call) {
  if (!Duel::IsPlayerCanDraw(call.tp)) return;
  int bound = std::clamp(Duel::GetFieldGroupCount(call.tp, LOCATION_DECK), 1, 2);
  Group tributes =
      Duel::SelectReleaseGroupEx(call.tp, {.filter = tributable, .min = 1, .max = bound});
  if (tributes.empty()) return;
  Duel::HintSelection(tributes);
  int released = Duel::Release(tributes, REASON_EFFECT);
  if (released > 0) Duel::Draw(call.tp, released, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(aux::ritlimit)
      .Register();

  OptionalTrigger(c, LOCATION_HAND, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(aux::OpponentAttacks)
      .SetCost(negcost)
      .SetOperation(negop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DRAW)
      .SetCountLimit(1, {id, 1})
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_NEKROZ},
          .mat_filter = [](Card c) { return c.GetLevel() != 8; }};
}

}  // namespace c25857246
