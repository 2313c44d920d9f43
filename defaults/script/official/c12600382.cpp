// Cannot be Special Summoned. Cannot be destroyed by battle or by Spell or Trap effects. During
// each of your Standby Phases: this card gains 500 ATK. Destroyed when any of the five pieces is
// missing from your Graveyard.
#include "families/exodia.h"

namespace c12600382 {

constexpr Passcode id = 12600382;
constexpr Passcode kPieces[] = {8124921, 44519536, 70903634, 7902349, 33396948};

static bool spelltrap(Effect, Effect destroyer) { return destroyer.IsSpellTrapEffect(); }

static bool atkcon(const Call& call) { return Duel::GetTurnPlayer() == call.tp; }

static void atkop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  step::Give(c, c, EFFECT_UPDATE_ATTACK, 500, RESET_EVENT | RESETS_STANDARD_DISABLE,
             EFFECT_FLAG_COPY_INHERIT);
}

static bool piece_missing(Effect e) {
  for (Passcode piece : kPieces) {
    if (!Duel::IsExistingMatchingCard(
            Own(e.GetHandlerPlayer(), LOCATION_GRAVE).Where([piece](Card c) {
              return c.IsCode(piece);
            }))) {
      return true;
    }
  }
  return false;
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE).WhileIn(LOCATION_MZONE).SetValue(1).Register();
  SingleEffect(c, EFFECT_INDESTRUCTABLE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .SetValue(spelltrap)
      .Register();
  exodia::AddSummonCondition(c);

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE | PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCountLimit(1)
      .SetCondition(atkcon)
      .SetOperation(atkop)
      .Register();

  SingleEffect(c, EFFECT_SELF_DESTROY)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(piece_missing)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {8124921, 44519536, 70903634, 7902349, 33396948}};
}

}  // namespace c12600382
