// 1 Predaplant monster + 1 DARK monster
// Once per turn: you can target 1 face-up monster on the field whose Level is less than or equal to
// this card's; banish it. When an attack is declared involving this card and a face-up monster: you
// can make that monster, if your opponent controls it, lose 1000 ATK, and if it does, this card
// gains 1000 ATK, until the end of this turn. During the first Standby Phase after this card was
// sent to the Graveyard: you can add 1 Fusion Spell from your Deck to your hand. You can only use
// this effect of this card's name once per turn.
#include "families/predaplant.h"

namespace c25586143 {

constexpr Passcode id = 25586143;

static Query banishable(const Call& call) {
  int level = call.Handler().GetLevel();
  return Both(LOCATION_MZONE).Where([level](Card c) {
    return c.IsFaceup() && c.IsLevelBelow(level) && c.IsAbleToRemove();
  });
}

static bool atkcon(const Call& call) {
  Card bc = call.Handler().GetBattleTarget();
  if (!bc || !bc.IsFaceup()) return false;
  call.e.SetLabelObject(bc);
  return true;
}

static bool atktg(const Call& call) {
  if (call.IsProbe()) return true;
  // A battle opponent that an earlier link's cost took away is not tied to the link: it has left.
  Card bc = call.e.GetLabelObject<Card>();
  if (bc && bc.IsRelateToBattle()) bc.CreateEffectRelation(call.e);
  return true;
}

static void atkop(const Call& call) {
  Card c = call.Handler();
  Card tc = call.e.GetLabelObject<Card>();
  if (!tc || !tc.IsRelateToEffect(call.e) || !tc.IsFaceup() || !tc.IsControler(call.Opponent()) ||
      tc.IsImmuneToEffect(call.e)) {
    return;
  }
  step::Give(c, tc, EFFECT_UPDATE_ATTACK, -1000, RESETS_STANDARD_PHASE_END);
  if (c.IsRelateToEffect(call.e) && c.IsFaceup() && !tc.IsHasEffect(EFFECT_REVERSE_UPDATE)) {
    step::Give(c, c, EFFECT_UPDATE_ATTACK, 1000, RESETS_STANDARD_PHASE_END);
  }
}

// The mark lasts until the end of the first Standby Phase that is played after the card was sent,
// whether or not the search was used there; one that is skipped hands it on.
static void mark(const Call& call) {
  Card c = call.Handler();
  constexpr ResetFlags kReset =
      RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_STANDBY | RESET_PLAYED;
  if (Duel::IsPhase(PHASE_STANDBY)) {
    c.RegisterFlagEffect(id, kReset, {.reset_count = 2, .label = Duel::GetTurnCount()});
  } else {
    c.RegisterFlagEffect(id, kReset, {.reset_count = 1, .label = 0});
  }
}

static bool thcon(const Call& call) {
  std::optional<int> turn = call.Handler().GetFlagEffectLabel(id);
  return turn && *turn != Duel::GetTurnCount();
}

static bool fusion_spell(Card c) { return c.IsSetCard(SET_FUSION) && c.IsSpell(); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(
      c, {material::OfArchetype(SET_PREDAPLANT), material::OfAttribute(ATTRIBUTE_DARK)});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .Does(action::BanishTarget(banishable))
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCondition(atkcon)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  Watcher(c, EVENT_TO_GRAVE).SetProperty(EFFECT_FLAG_CANNOT_DISABLE).SetOperation(mark).Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 2))
      .SetCountLimit(1)
      .SetCondition(thcon)
      .Does(action::Search(Yours(LOCATION_DECK, fusion_spell), action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_FUSION, SET_PREDAPLANT},
          .material_setcode = {SET_PREDAP, SET_PREDAPLANT}};
}

}  // namespace c25586143
