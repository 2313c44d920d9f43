// 2 or more Level 1 monsters. This card gains 500 ATK for each material attached to it. Once per
// turn: you can detach 1 material from this card, then target 1 Spell/Trap your opponent controls;
// shuffle it into the Deck. At the start of a battle that involves another monster you control:
// you can detach any number of materials from this card; that monster gains 300 ATK for each
// material detached, until the end of this turn.
#include "card_script.h"

namespace c19369609 {

constexpr Passcode id = 19369609;

static int atkval(Effect e, Card) { return 500 * e.GetHandler().GetOverlayCount(); }

static bool is_returnable(Card c) { return c.IsSpellTrap() && c.IsAbleToDeck(); }

static void tdop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) Duel::SendtoDeck(tc, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static bool atkcon(const Call& call) {
  Card battling = Duel::GetBattleMonster(call.tp);
  return battling && battling.IsFaceup() && battling != call.Handler();
}

static void atkop(const Call& call) {
  Card battling = Duel::GetBattleMonster(call.tp);
  if (!battling || !battling.IsFaceup() || !battling.IsControler(call.tp) ||
      !battling.IsRelateToBattle()) {
    return;
  }
  battling.UpdateAttack(300 * call.e.GetLabel(), RESETS_STANDARD_PHASE_END, call.Handler());
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 1, .count = 2, .max = Xyz::InfiniteMats});

  SingleEffect(c, EFFECT_UPDATE_ATTACK).SetValue(atkval).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget([](const Call& call) {
        return step::TargetAndDeclare(call, CATEGORY_TODECK, HINTMSG_TODECK,
                                      Opposing(call.tp, LOCATION_ONFIELD).Where(is_returnable));
      })
      .SetOperation(tdop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_BATTLE_START)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCondition(atkcon)
      .SetCost(Cost::DetachFromSelf(
          1, [](const Call& call) { return call.Handler().GetOverlayCount(); },
          [](const Call& call, const Group& detached) { call.e.SetLabel(detached.size()); }))
      .SetOperation(atkop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19369609
