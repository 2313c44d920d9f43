// Choose zones of your opponent's Main Monster Zones, up to the number of Normal Monsters and
// Zenet Ritual Monsters you control; this turn, the first monster effect activated in each of those
// zones that resolves is negated. If the face-up Normal Monster cards on your field have more than
// 3000 ATK in total: you can banish this card from your Graveyard, then target 1 monster your
// opponent controls; send it to the Graveyard. You can only use each effect of this card's name
// once per turn.
#include "families/zenet.h"

namespace c12555008 {

constexpr Passcode id = 12555008;

struct Claimed {
  Zones zones = 0;
};

static int claimers(Player tp) {
  return Duel::GetMatchingGroupCount(Own(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && (c.IsType(TYPE_NORMAL) || (zenet::Is(c) && c.IsRitualMonster()));
  }));
}

static bool target(const Call& call) {
  int count = claimers(call.tp);
  if (call.IsProbe()) return count >= 1;
  Duel::Hint(HINT_SELECTMSG, call.tp, aux::Stringid(id, 2));
  Zones zones = Duel::SelectFieldZone(call.tp, std::min(count, 5), LOCATION_NONE, LOCATION_MZONE,
                                      ZONES_EMZ << 16);
  Duel::Hint(HINT_ZONE, call.tp, zones);
  call.e.GetChainData<Claimed>().zones = zones;
  // What it negates is activated later: no card yet.
  Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(Group()));
  return true;
}

static bool negcon(const Call& call) {
  return Chain::IsTriggeringLocation(call.ev, LOCATION_MMZONE) &&
         Chain::IsTriggeringControler(call.ev, call.Opponent());
}

// Each claimed zone serves the first such link that resolves, negated or not.
static void negop(const Call& call) {
  std::optional<int> sequence = Chain::GetTriggeringSequence(call.ev);
  if (!sequence) return;
  Zones bit = Zones{1} << (*sequence + 16);
  Zones zones = call.e.GetLabel<Zones>();
  if ((zones & bit) == 0) return;
  Duel::Hint(HINT_CARD, PLAYER_0, id);
  Duel::NegateEffect(call.ev);
  zones &= ~bit;
  call.e.SetLabel(zones);
  if (zones == 0) call.e.Reset();
}

static void activate(const Call& call) {
  Zones zones = call.e.GetChainData<Claimed>().zones;
  Duel::Hint(HINT_ZONE, call.tp, zones);
  DuelWatcher(call.Handler(), EVENT_CHAIN_SOLVING)
      .SetLabel(zones)
      .SetCondition(negcon)
      .SetOperation(negop)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static bool tgcon(const Call& call) {
  Group normals = Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_MZONE | LOCATION_SZONE).Where(zenet::IsFaceupNormalCard));
  return normals.GetSum(&Card::GetAttack) > 3000;
}

static bool tgtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_TOGRAVE, HINTMSG_TOGRAVE,
                                Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsAbleToGrave));
}

static void tgop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) Duel::SendtoGrave(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE)
      .SetCountLimit(1, {id, 0})
      .SetHintTiming(TIMING_NONE, zenet::kOpponentsTurnTiming)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetHintTiming(TIMING_NONE, zenet::kOpponentsTurnTiming)
      .SetCondition(tgcon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ZENET}}; }

}  // namespace c12555008
