// Target 1 Gemini monster you control: equip this card to it. It gains 700 ATK. When this card is
// destroyed while equipped and sent to the Graveyard: target 1 Gemini monster on the field that
// lacks its effects; it gains them.
#include "card_script.h"

namespace c18096222 {

// Registers two effects: an activation that equips this card through eqtg and eqop, and a forced
// trigger on leaving the field that runs gemcon, gemtg and gemop. The two share no stored state;
// gemcon reads the equip link back from the card itself.
constexpr Passcode id = 18096222;
constexpr StringId kGeminiStatusText = aux::SystemString(64);

static bool is_gemini(Card c) { return c.IsFaceup() && c.IsType(TYPE_GEMINI); }
static bool is_dormant(Card c) { return is_gemini(c) && !c.IsGeminiStatus(); }

static bool eqtg(const Call& call) {
  return step::TargetToEquipSelf(call, Own(call.tp, LOCATION_MZONE).Where(is_gemini));
}

// Unlike is_gemini, this does not ask for a face-up monster, but it does tie the monster to the
// player who owns the effect.
static bool eqlimit(Effect e, Card c) {
  return c.IsControler(e.GetOwnerPlayer()) && c.IsType(TYPE_GEMINI);
}

static void eqop(const Call& call) {
  if (!step::EquipSelfToTarget(call)) return;
  Card c = call.Handler();
  WhileEquipped(c, EFFECT_UPDATE_ATTACK).SetValue(700).Register();
  step::LimitEquip(c, eqlimit);
}

static bool gemcon(const Call& call) {
  Card c = call.Handler();
  // With REASON_LOST_TARGET set, the equip link is already broken, so the monster must be read
  // from the previous target.
  Card ec = c.IsReason(REASON_LOST_TARGET) ? c.GetPreviousEquipTarget() : c.GetEquipTarget();
  return c.IsLocation(LOCATION_GRAVE) && c.IsReason(REASON_DESTROY) && ec;
}

static bool gemtg(const Call& call) {
  Query monsters = Both(LOCATION_MZONE).Where(is_dormant);
  if (call.chkc) return monsters.Matches(call.chkc);
  // The trigger is forced, so this returns true even when nothing matches, and gemop must cope
  // with having no target.
  if (!call.IsProbe()) step::Target(call.tp, HINTMSG_FACEUP, monsters);
  return true;
}

static void gemop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  // The target may have changed since it was chosen, so it must still be face-up and without its
  // Gemini status.
  if (!tc || !is_dormant(tc)) return;
  tc.EnableGeminiStatus();
  tc.RegisterFlagEffect(0, RESET_EVENT | RESETS_STANDARD,
                        {.property = EFFECT_FLAG_CLIENT_HINT, .description = kGeminiStatusText});
}

static void initial_effect(Card c) {
  SelfEquipActivation(c)
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCondition(aux::StatChangeDamageStepCondition)
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();

  ForcedTrigger(c, EVENT_LEAVE_FIELD)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(gemcon)
      .SetTarget(gemtg)
      .SetOperation(gemop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_card_types = {TYPE_GEMINI}};
}

}  // namespace c18096222
