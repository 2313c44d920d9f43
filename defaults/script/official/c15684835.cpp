// When a monster is Special Summoned to the opponent's field: target it; equip this card to it. It
// gains 500 ATK. In each of the opponent's Standby Phases: they take 500 damage.
#include "card_script.h"
#include "families/self_equipping.h"

namespace c15684835 {

constexpr Passcode id = 15684835;

// The summoned monsters are kept as they arrived: one that has moved on since is no longer one of
// them, though it may stand on the field again. Whether it is face-up, whose it is and whether it
// can be targeted are asked as the target is chosen.
static bool eqtg(const Call& call) {
  Group monsters = step::KeptEventCards(call, call.eg).Filter([&](Card c) {
    return c.IsLocation(LOCATION_MZONE) && c.IsFaceup() && c.IsControler(call.Opponent()) &&
           c.IsCanBeEffectTarget(call.e);
  });
  if (call.chkc) return monsters.IsContains(call.chkc);
  if (call.IsProbe()) return call.e.IsHasType(EFFECT_TYPE_ACTIVATE) && !monsters.empty();
  Duel::SetTargetCard(step::Select(call.tp, HINTMSG_EQUIP, monsters));
  return step::DeclareSelf(call, CATEGORY_EQUIP, PLAYER_0);
}

static void damop(const Call& call) {
  if (step::RelatedSelf(call)) step::DamageTargetPlayer();
}

static void eqop(const Call& call) {
  Card tc = step::EquipSelfToTarget(call);
  if (!tc) return;
  Card c = call.Handler();
  self_equipping::LimitToLabelled(c, tc);
  WhileEquipped(c, EFFECT_UPDATE_ATTACK).SetValue(500).Register();

  ForcedTrigger(c, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCondition([](const Call& phase) { return Duel::IsTurnPlayer(phase.Opponent()); })
      .Does(action::DamageOpponent(500))
      .SetCategory(CATEGORY_NONE)
      .SetOperation(damop)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
}

static void initial_effect(Card c) {
  Effect activation =
      SelfEquipActivation(c, EVENT_SPSUMMON_SUCCESS).SetTarget(eqtg).SetOperation(eqop).Register();
  step::KeepEventCardsFor(activation, [](Card, Player) { return true; });
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15684835
