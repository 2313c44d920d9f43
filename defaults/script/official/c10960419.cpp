// Cannot be Special Summoned. When this card is Special Summoned: target 1 other face-up monster on
// the field; equip this card to it. At the start of each battle involving the equipped monster: you
// can roll a die and banish its battle opponent; it returns to the field in the Standby Phase of
// the turn that the die names, counting one turn at the start of each Draw Phase.
#include "card_script.h"

namespace c10960419 {

constexpr Passcode id = 10960419;
// The code of the hook through which another card can move the count on by one turn.
constexpr Passcode kCountdownHook = 1082946;

static bool eqtg(const Call& call) {
  Query others = Both(LOCATION_MZONE).Except(call.Handler()).Where(&Card::IsFaceup);
  return step::TargetIfAny(call, CATEGORY_NONE, HINTMSG_EQUIP, others);
}

static bool only_label(Effect e, Card monster) { return monster == e.GetLabelObject<Card>(); }

static bool rmcon(const Call& call) { return static_cast<bool>(call.Handler().GetEquipTarget()); }

static Card battle_opponent(Card c) {
  Card monster = c.GetEquipTarget();
  return monster ? monster.GetBattleTarget() : Card();
}

static bool rmtg(const Call& call) {
  Card b = battle_opponent(call.Handler());
  if (call.IsProbe()) return b && b.IsAbleToRemove();
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(b));
  Duel::SetOperationInfo(CATEGORY_DICE, {.player = call.tp, .param = 1});
  return true;
}

// Label 1 of the two phase effects keeps the banished monster's field id: one that left the
// banishment and was banished again, by another copy say, bears the same mark and counts on the
// same turn counter, but is a new card, whose count and return are not this banishment's.
constexpr int kBanished = 1;

static void count_step(Effect draw) {
  Card b = step::StillKept(draw, kBanished);
  if (!b) return;
  b.SetTurnCounter(b.GetTurnCounter() + 1);
  if (b.GetTurnCounter() > draw.GetLabel()) draw.Reset();
}

// The start of the Draw Phase counts the turn, and the mark's label keeps the turn so counted. A
// turn whose Draw Phase is skipped is counted in its Standby Phase instead, once, so that the
// count still names the turn and the monster is not left banished for good. A count that has
// reached the die is left there: the Draw Phase effect, worn out by a skipped Standby Phase, no
// longer counts either, and the return comes in the next Standby Phase that is played.
static void count_draw_phase(Effect draw) {
  Card b = step::StillKept(draw, kBanished);
  if (!b) return;
  b.SetFlagEffectLabel(id, Duel::GetTurnCount());
  count_step(draw);
}

static void count_skipped_draw_phase(Effect e) {
  Card b = step::StillKept(e, kBanished);
  if (!b || b.GetFlagEffect(id) == 0 || b.GetFlagEffectLabel(id) == Duel::GetTurnCount()) return;
  if (b.GetTurnCounter() >= e.GetLabel()) return;
  b.SetFlagEffectLabel(id, Duel::GetTurnCount());
  b.SetTurnCounter(b.GetTurnCounter() + 1);
}

static bool marked(Effect e) {
  Card b = step::StillKept(e, kBanished);
  return b && b.GetFlagEffect(id) != 0;
}

// The monster comes back when the count equals the die. A count that has passed it, moved on after
// a Standby Phase, ends the return instead, and the effect that moved it with it.
static bool may_return(const Call& call) {
  count_skipped_draw_phase(call.e);
  Card b = step::StillKept(call.e, kBanished);
  if (!b || b.GetTurnCounter() < call.e.GetLabel()) return false;
  if (b.GetTurnCounter() == call.e.GetLabel()) return true;
  call.e.Reset();
  if (call.re) call.re.Reset();
  return false;
}

static void hook(const Call& call) {
  Effect draw = call.e.GetLabelObject<Effect>();
  if (!draw) {
    call.e.Reset();
    return;
  }
  count_step(draw);
}

static void rmop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  Card b = battle_opponent(c);
  if (!b || !b.IsRelateToBattle()) return;
  int d = Duel::TossDice(call.tp, 1).front();
  if (Duel::Remove(b, POS_NONE, REASON_EFFECT | REASON_TEMPORARY) == 0) return;
  b.SetTurnCounter(0);
  b.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD);
  b.SetFlagEffectLabel(id, Duel::GetTurnCount());
  Effect draw = DuelWatcher(c, EVENT_PHASE_START + PHASE_DRAW)
                    .SetCountLimit(1)
                    .SetLabel(d)
                    .SetCondition(marked)
                    .SetOperation([](Effect e) { count_draw_phase(e); })
                    .SetReset(RESET_PHASE | PHASE_STANDBY, d);
  step::Keep(draw, b, kBanished).RegisterFor(call.tp);
  draw.Clone()
      .SetCode(EVENT_PHASE + PHASE_STANDBY)
      .SetCondition(may_return)
      .SetOperation([](Effect e) { Duel::ReturnToField(e.GetLabelObject<Card>()); })
      .RegisterFor(call.tp);
  SingleEffect(c, kCountdownHook)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE | EFFECT_FLAG_IGNORE_IMMUNE |
                   EFFECT_FLAG_SET_AVAILABLE)
      .SetOwnerPlayer(call.tp)
      .SetLabelObject(draw)
      .SetOperation(hook)
      .SetReset(RESET_PHASE | PHASE_STANDBY, d)
      .Register();
}

static void eqop(const Call& call) {
  Card tc = Duel::GetFirstTarget();
  if (!tc) return;
  Card c = call.Handler();
  if (!c.IsRelateToEffect(call.e) || c.IsLocation(LOCATION_SZONE) || c.IsFacedown()) return;
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0 || tc.IsFacedown() ||
      !tc.IsRelateToEffect(call.e)) {
    Duel::SendtoGrave(c, REASON_EFFECT);
    return;
  }
  Duel::Equip(call.tp, c, tc);
  SingleEffect(c, EFFECT_EQUIP_LIMIT)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetLabelObject(tc)
      .SetValue(only_label)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
  OptionalTrigger(c, LOCATION_SZONE, EVENT_BATTLE_START)
      .SetCategory(CATEGORY_REMOVE | CATEGORY_DICE)
      .SetCondition(rmcon)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  c.AddCannotBeSpecialSummoned();

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .roll_dice = true,
          .material_race = RACE_SPELLCASTER};
}

}  // namespace c10960419
