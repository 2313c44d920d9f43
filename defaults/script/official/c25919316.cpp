// 2+ Effect Monsters. If Special Summoned to a zone that a monster points to: target 1 of your
// monsters with 1500 or less ATK; this turn it can attack twice, and inflicts double battle damage
// when it battles an opponent's monster. In the Standby Phase of the turn after this card was
// destroyed by battle or card effect and sent to the Graveyard: Special Summon it. Each once per
// turn.
#include "card_script.h"

namespace c25919316 {

constexpr Passcode id = 25919316;

static bool atkcon(const Call& call) {
  auto points_here = [&](Card c) { return c.GetLinkedGroup().IsContains(call.Handler()); };
  return Duel::IsAbleToEnterBP() &&
         Duel::IsExistingMatchingCard(Both(LOCATION_MZONE).Where(points_here));
}

static bool atkfilter(Card c) { return c.IsFaceup() && c.IsAttackBelow(1500); }

static bool atktg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE).Where(atkfilter);
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_APPLYTO, monsters);
}

static bool damcon(Effect e) {
  Card bc = e.GetHandler().GetBattleTarget();
  return bc && bc.IsControler(e.GetHandlerPlayer().Opponent());
}

static void atkop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Effect second_attack = SingleEffect(call.Handler(), EFFECT_EXTRA_ATTACK)
                             .SetDescription(aux::Stringid(id, 2))
                             .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
                             .SetValue(1)
                             .SetReset(RESETS_STANDARD_PHASE_END)
                             .RegisterOn(tc);
  second_attack.Clone()
      .SetCode(EFFECT_CHANGE_BATTLE_DAMAGE)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCondition(damcon)
      .SetValue(aux::ChangeBattleDamage(Side::Opponent, DOUBLE_DAMAGE))
      .RegisterOn(tc);
}

static bool destroyed_by_battle_or_effect(Card c) {
  return c.IsReason(REASON_DESTROY) && c.IsReason(REASON_BATTLE | REASON_EFFECT);
}

// Marks the card destroyed and sent to the Graveyard. The mark lasts until the end of the first
// Standby Phase that is played in a later turn, whether or not the card returned there; one that is
// skipped, or lies in a turn skipped whole, hands it on. This turn's own Standby Phase, under way
// or still to come, does not count, and the label keeps this turn.
static void markop(const Call& call) {
  Card c = call.Handler();
  if (!destroyed_by_battle_or_effect(c)) return;
  c.RegisterFlagEffect(id,
                       RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_STANDBY | RESET_PLAYED |
                           RESET_LATER_TURNS,
                       {.label = Duel::GetTurnCount()});
}

static bool spcon(const Call& call) {
  Card c = call.Handler();
  std::optional<int> turn = c.GetFlagEffectLabel(id);
  return turn && *turn != Duel::GetTurnCount() && destroyed_by_battle_or_effect(c);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfType(TYPE_EFFECT), .min = 2});

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(atkcon)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  Watcher(c, EVENT_TO_GRAVE)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(markop)
      .Register();
  OptionalTrigger(c, LOCATION_GRAVE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25919316
