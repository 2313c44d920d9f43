// Cannot be Normal Summoned or Set. Must be Special Summoned face-up onto the field of a player who
// controls a face-up 10992251, and can be Special Summoned from your hand while you control one.
// When this card is Special Summoned: choose 1 face-up 10992251 you control. This card's ATK and
// DEF become that monster's current ATK and DEF. When that monster leaves the field, destroy this
// card.
#include "card_script.h"

namespace c14291024 {

constexpr Passcode id = 14291024;
constexpr Passcode kModel = 10992251;

static bool model(Card c) { return c.IsFaceup() && c.IsCode(kModel); }

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(model));
}

static bool splimit(Effect, Effect, Player, SummonType, Position position, Player to) {
  if (position & POS_FACEDOWN) return false;
  return Duel::IsExistingMatchingCard(Own(to, LOCATION_MZONE).Where(model));
}

static void tgop(const Call& call) {
  Card c = call.Handler();
  Group chosen =
      step::Select(call.tp, aux::Stringid(id, 0), Own(call.tp, LOCATION_MZONE).Where(model));
  if (!chosen.empty()) {
    Duel::HintSelection(chosen);
    c.SetCardTarget(chosen.GetFirst());
  }
  c.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD_DISABLE);
}

static bool adcon(Effect e) { return bool(e.GetHandler().GetFirstCardTarget()); }
static int atkval(Effect e) { return e.GetHandler().GetFirstCardTarget().GetAttack(); }
static int defval(Effect e) { return e.GetHandler().GetFirstCardTarget().GetDefense(); }

static bool sdcon(Effect e) {
  Card c = e.GetHandler();
  return !c.GetFirstCardTarget() && c.HasFlagEffect(id);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  FreeProcedure(c, LOCATION_HAND, spcon).AddProperty(EFFECT_FLAG_CANNOT_DISABLE).Register();
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(splimit)
      .Register();

  Watcher(c, EVENT_SPSUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(tgop)
      .Register();

  SingleEffect(c, EFFECT_SET_ATTACK_FINAL)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(adcon)
      .SetValue(atkval)
      .Register();
  SingleEffect(c, EFFECT_SET_DEFENSE_FINAL)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(adcon)
      .SetValue(defval)
      .Register();
  SingleEffect(c, EFFECT_SELF_DESTROY).WhileIn(LOCATION_MZONE).SetCondition(sdcon).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kModel}}; }

}  // namespace c14291024
