// 2 or more Level 9 monsters
// You can control only 1 face-up card of this name. Its original ATK and DEF are 1000 for each
// material attached to it. Once per turn by name, during either player's turn: you can detach 1
// material from this card; each player draws 1 card, then each player who drew may attach 1 card
// from their hand or field to this card as material.
#include "card_script.h"

namespace c2665273 {

constexpr Passcode id = 2665273;

static int stat(Effect e) { return 1000 * e.GetHandler().GetOverlayCount(); }

static bool drtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsPlayerCanDraw(call.tp, 1) && Duel::IsPlayerCanDraw(call.Opponent(), 1);
  }
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(PLAYER_ALL, 1));
  return true;
}

static void drop(const Call& call) {
  std::vector<Player> drew;
  for (Player p : {call.tp, call.Opponent()}) {
    if (Duel::Draw(p, 1, REASON_EFFECT) > 0) drew.push_back(p);
  }
  Card c = step::FaceupSelf(call);
  if (drew.empty() || !c) return;
  Duel::BreakEffect();
  for (Player p : drew) {
    Query attachable =
        Own(p, LOCATION_HAND | LOCATION_ONFIELD).Except(c).Where([c, tp = call.tp](Card m) {
          return m.IsCanBeXyzMaterial(c, tp, REASON_EFFECT);
        });
    Card material = step::SelectOne(p, HINTMSG_ATTACH, attachable);
    if (!material) continue;
    material.CancelToGrave();
    Duel::Overlay(c, material, true);
  }
}

static void initial_effect(Card c) {
  c.SetUniqueOnField(Side::You, id);
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 9, .count = 2, .max = Xyz::InfiniteMats});

  SingleEffect(c, EFFECT_SET_BASE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetValue(stat)
      .RegisterWithClones({EFFECT_SET_BASE_DEFENSE});

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DRAW)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2665273
