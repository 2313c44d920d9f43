// When Tribute Summoned, this card gains an effect for each of three named monsters among its
// Tributes: it negates Spell and Trap effects that target only this card; it inflicts piercing
// battle damage; it gains 1000 ATK.
#include "card_script.h"

namespace c20529766 {

// A material check turns the Tributes into bits stored in the summon trigger's label, and that
// trigger later reads the label to attach the matching effects to this card. The label is the only
// state the two share, so the check must run before the trigger's condition. Once attached, the
// gained effects no longer depend on it.
constexpr Passcode id = 20529766;
constexpr Passcode kNegationTribute = 55401221;
constexpr Passcode kPiercingTribute = 19733961;
constexpr Passcode kAttackTribute = 63142001;

enum Gain { kNegation = 0x1, kPiercing = 0x2, kAttack = 0x4 };

static void check_tributes(Effect e, Card c) {
  int gains = 0;
  // Duplicates set the same bit again, so two copies give one gain; 55401221 with 63142001 gives
  // 0x1 | 0x4 = 5.
  for (Card tribute : c.GetMaterial()) {
    Passcode code = tribute.GetCode();
    if (code == kNegationTribute) gains |= kNegation;
    if (code == kPiercingTribute) gains |= kPiercing;
    if (code == kAttackTribute) gains |= kAttack;
  }
  // Stored even when zero, so bits from an earlier Summon do not linger.
  e.GetLabelObject<Effect>().SetLabel(gains);
}

static void negop(const Call& call) {
  if (call.re.IsMonsterEffect() || !call.re.IsHasProperty(EFFECT_FLAG_CARD_TARGET)) return;
  // The whole target group is compared, so an effect targeting this card and another is not
  // negated.
  if (Duel::GetChainInfo(call.ev).target_cards.Equal(call.Handler())) Duel::NegateEffect(call.ev);
}

static bool gaincon(const Call& call) {
  Card c = call.Handler();
  return c.IsTributeSummoned() && c.GetMaterialCount() > 0 && call.e.GetLabel() != 0;
}

static void gainop(const Call& call) {
  // Every gain is lost when this card leaves the field or is negated.
  constexpr ResetFlags reset = RESET_EVENT | RESETS_STANDARD_DISABLE;
  Card c = call.Handler();
  int gains = call.e.GetLabel();
  if (gains & kNegation) {
    Watcher(c, LOCATION_MZONE, EVENT_CHAIN_SOLVING).SetOperation(negop).SetReset(reset).Register();
    SingleEffect(c, kNegatesTraps)
        .WhileIn(LOCATION_MZONE)
        .AddProperty(EFFECT_FLAG_UNCOPYABLE)
        .SetReset(reset)
        .Register();
  }
  if (gains & kPiercing) SingleEffect(c, EFFECT_PIERCE).SetReset(reset).Register();
  if (gains & kAttack) step::Give(c, c, EFFECT_UPDATE_ATTACK, 1000, reset);
}

static void initial_effect(Card c) {
  // Registered first because the material check needs its handle to write the label.
  Effect gain =
      Watcher(c, EVENT_SUMMON_SUCCESS).SetCondition(gaincon).SetOperation(gainop).Register();
  SingleEffect(c, EFFECT_MATERIAL_CHECK).SetLabelObject(gain).SetValue(check_tributes).Register();
  aux::DoubleSnareValidity(c, LOCATION_MZONE);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20529766
