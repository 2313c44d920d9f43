// 2 Level 4 Spellcaster monsters. Damage you would take that is not more than this card's ATK
// becomes 0. Once per turn, during Main Phase 1 (quick): you can detach 1 material and target 1
// other face-up Attack Position monster of the turn player; it can make a second attack this
// turn, and is destroyed at the end of the Battle Phase. If this card is sent to the Graveyard by
// battle, or is destroyed by your opponent while you control it: you can Special Summon 1
// Performage card from your Deck.
#include "card_script.h"

namespace c17016362 {

constexpr Passcode id = 17016362;

static int damval(Effect e, Effect, int amount) {
  return amount <= e.GetHandler().GetAttack() ? 0 : amount;
}

static bool atkcon() { return Duel::IsPhase(PHASE_MAIN1) && Duel::IsAbleToEnterBP(); }

static bool atktg(const Call& call) {
  Query monsters =
      Own(Duel::GetTurnPlayer(), LOCATION_MZONE).Except(call.Handler()).Where([](Card m) {
        return m.IsPosition(POS_FACEUP_ATTACK) && !m.IsHasEffect(EFFECT_EXTRA_ATTACK);
      });
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET, monsters);
}

static bool descon(const Call& call) {
  Card tc = call.e.GetLabelObject<Card>();
  return tc.GetFlagEffectLabel(id) == call.e.GetLabel();
}

static void desop(const Call& call) { Duel::Destroy(call.e.GetLabelObject<Card>(), REASON_EFFECT); }

static void atkop(const Call& call) {
  Card c = call.Handler();
  int field_id = c.GetFieldID();
  Card tc = step::FaceupTarget(call);
  if (!tc || tc.IsImmuneToEffect(call.e)) return;
  SingleEffect(c, EFFECT_EXTRA_ATTACK)
      .SetDescription(aux::SystemString(3201))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
      .SetValue(1)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(tc);
  tc.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END, {.label = field_id});
  // The end of the first Battle Phase that is played uses the destruction up, one cut short
  // without its closing step too, and none that comes later in the turn brings it back.
  DuelWatcher(c, EVENT_PHASE + PHASE_BATTLE)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCountLimit(1)
      .SetLabel(field_id)
      .SetLabelObject(tc)
      .SetCondition(descon)
      .SetOperation(desop)
      .SetReset(RESET_PHASE | PHASE_BATTLE | PHASE_END | RESET_PLAYED)
      .RegisterFor(call.tp);
}

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_BATTLE) ||
         (c.GetReasonPlayer() != call.tp && c.IsReason(REASON_DESTROY) &&
          c.IsPreviousControler(call.tp));
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.filter = material::OfRace(RACE_SPELLCASTER), .level = 4, .count = 2});

  PlayerEffect(c, LOCATION_MZONE, EFFECT_CHANGE_DAMAGE, Side::You).SetValue(damval).Register();

  Quick(c, LOCATION_MZONE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END)
      .SetCountLimit(1)
      .SetCondition(atkcon)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .Does(action::Summon(Yours(LOCATION_DECK, [](Card m) { return m.IsSetCard(SET_PERFORMAGE); }),
                           {}, action::Chosen::kForNoPlayer))
      .SetCondition(spcon)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PERFORMAGE}};
}

}  // namespace c17016362
