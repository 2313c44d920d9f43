// Target a face-up monster the opponent controls: negate its effects until the end of the turn.
// Then, if this card was Set and is still on the field, the other Spell and Trap effects in its
// column are negated for the rest of the turn. If you control no cards, you can activate this card
// from the hand.
#include "card_script.h"

namespace c10045474 {

constexpr Passcode id = 10045474;

static bool target(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsNegatableMonster);
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  step::TargetAndDeclare(call, CATEGORY_DISABLE, HINTMSG_NEGATE, monsters);
  Card c = call.Handler();
  bool was_set = call.e.IsHasType(EFFECT_TYPE_ACTIVATE) && !c.IsStatus(STATUS_ACT_FROM_HAND) &&
                 c.IsPreviousPosition(POS_FACEDOWN);
  Duel::SetTargetParam(was_set ? POS_FACEDOWN : POS_NONE);
  return true;
}

// The sequence that the rule's column has on that player's side.
static int column_for(Effect rule, Player player) {
  return player == rule.GetHandlerPlayer() ? rule.GetLabel() : 4 - rule.GetLabel();
}

static bool distg(Effect e, Card c) {
  return c.IsSpellTrap() && c.IsSequence(column_for(e, c.GetControler())) && !c.HasFlagEffect(id);
}

// An activation's value, if it has one, is the place to which it takes its card.
static bool goes_to_spell_zone(Effect activation) {
  Callback value = activation.GetValue();
  if (!value) return true;
  if (value.IsFunction()) return false;
  Location place = value(activation).As<Location>();
  return place == LOCATION_SZONE || place == LOCATION_FZONE || place == LOCATION_PZONE;
}

static void disop(const Call& call) {
  Card rc = call.re.GetHandler();
  if (!call.re.IsSpellTrapEffect() || rc.HasFlagEffect(id)) return;
  CardSnapshot then = Duel::GetChainInfo(call.ev).triggering;
  bool in_spell_zone = then.location & LOCATION_SZONE;
  int sequence = then.sequence;
  if (call.re.IsHasType(EFFECT_TYPE_ACTIVATE)) {
    if (!in_spell_zone || !rc.IsControler(then.controler)) {
      bool stayed = rc.IsLocation(LOCATION_SZONE) && rc.IsControler(then.controler);
      sequence = stayed ? rc.GetSequence() : rc.GetPreviousSequence();
    }
    in_spell_zone = in_spell_zone || goes_to_spell_zone(call.re);
  }
  if (in_spell_zone && sequence == column_for(call.e, call.ep)) Duel::NegateEffect(call.ev);
}

static void negate_column(Card c, Player tp) {
  c.RegisterFlagEffect(id, RESET_CHAIN);
  int sequence = c.GetSequence();
  Effect rule = FieldEffect(c, EFFECT_DISABLE)
                    .SetTargetRange(LOCATION_ONFIELD, LOCATION_ONFIELD)
                    .SetLabel(sequence)
                    .SetTarget(distg)
                    .SetReset(RESET_PHASE | PHASE_END)
                    .RegisterFor(tp);
  rule.Clone().SetCode(EFFECT_DISABLE_TRAPMONSTER).RegisterFor(tp);
  DuelWatcher(c, EVENT_CHAIN_SOLVING)
      .SetLabel(sequence)
      .SetOperation(disop)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(tp);
  Duel::Hint(HINT_ZONE, tp, 1 << (sequence + 8));
}

static void activate(const Call& call) {
  Card c = call.Handler();
  Card tc = step::FaceupTarget(call);
  if (!tc || !tc.IsCanBeDisabledByEffect(call.e)) return;
  step::NegateWithLinks(c, tc, RESETS_STANDARD_PHASE_END);
  if (!c.IsRelateToEffect(call.e) || Duel::GetChainInfo().target_param != POS_FACEDOWN) return;
  Duel::BreakEffect();
  negate_column(c, call.tp);
}

static bool handcon(Effect e) {
  return Duel::GetFieldGroupCount(e.GetHandlerPlayer(), LOCATION_ONFIELD) == 0;
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DISABLE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  SingleEffect(c, EFFECT_TRAP_ACT_IN_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(handcon)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10045474
