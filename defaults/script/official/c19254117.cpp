// Target 1 face-up monster: its DEF is doubled, and becomes 0 at the end of this turn. Only one of
// these may be activated per turn. In your opponent's turn, banish this card from the Graveyard and
// target 1 monster you control: this turn their monsters can attack only that one.
#include "families/statistic_changes.h"

namespace c19254117 {

// Registers two independent effects: an activation that doubles a target's DEF and plants a
// turn-end watcher on it, and a Graveyard quick effect that narrows the opponent's attacks to one
// monster. The DEF change and its watcher sit on the target, while the attack limit is registered
// for the player. Both operations fetch their target again on resolution and stop if there is
// none.
constexpr Passcode id = 19254117;

static bool deftg(const Call& call) {
  Query faceup = Both(LOCATION_MZONE).Where(&Card::IsFaceup);
  // A proposed target only has to be face-up; the DEF test below applies just to the initial
  // choice, where a DEF of 0 still qualifies.
  if (call.chkc) return faceup.Matches(call.chkc);
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP,
                                faceup.Where([](Card c) { return c.IsDefenseAbove(0); }));
}

static void lose_defense(const Call& call) {
  Effect zero = SingleEffect(call.e.GetOwner(), EFFECT_SET_DEFENSE_FINAL)
                    .SetValue(0)
                    .SetReset(RESET_EVENT | RESETS_STANDARD);
  call.Handler().RegisterEffect(zero, /*forced=*/true);
  // The watcher removes itself once the zero is in place.
  call.e.Reset();
}

static void defop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  // The doubled value is fixed at resolution: 1500 DEF becomes a final 3000, and lose_defense
  // later sets a final 0.
  step::Give(call.Handler(), tc, EFFECT_SET_DEFENSE_FINAL, tc.GetDefense() * 2);
  Watcher(call.Handler(), LOCATION_MZONE, EVENT_TURN_END)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE | EFFECT_FLAG_CANNOT_DISABLE)
      .SetCountLimit(1)
      .SetOperation(lose_defense)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(tc);
}

static bool lockcon(const Call& call) {
  return Duel::IsTurnPlayer(call.Opponent()) && (Duel::IsAbleToEnterBP() || Duel::IsBattlePhase());
}

static bool locktg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET, Own(call.tp, LOCATION_MZONE));
}

static void lockop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  // The label stores the chosen monster's field ID, so the value function matches that one monster
  // and not another of the same name.
  FieldEffect(call.Handler(), EFFECT_ONLY_ATTACK_MONSTER)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetLabel(tc.GetRealFieldID())
      .SetValue([](Effect e, Card attacked) { return attacked.GetRealFieldID() == e.GetLabel(); })
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 2),
                          {.players = Side::Opponent, .property = EFFECT_FLAG_OATH});
}

static void initial_effect(Card c) {
  statistic_changes::CombatActivation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DEFCHANGE)
      .AddProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(deftg)
      .SetOperation(defop)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(lockcon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(locktg)
      .SetOperation(lockop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19254117
