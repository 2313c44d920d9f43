// Must be Ritual Summoned. Your opponent cannot target this card with card effects, nor destroy it
// with them. If this card, Ritual Summoned with Blue-Eyes White Dragon among its materials,
// declares an attack: you can change the battle positions of all monsters your opponent controls;
// those that are then face-up have their ATK and DEF become 0, and this card inflicts piercing
// battle damage this turn.
#include "families/blue_eyes.h"

namespace c20654247 {

constexpr Passcode id = 20654247;

static Query turnable(Player player) {
  return Opposing(player, LOCATION_MZONE).Where(&Card::IsCanChangePosition);
}

static bool poscon(const Call& call) {
  Card c = call.Handler();
  return c.IsRitualSummoned() && c.HasFlagEffect(id);
}

static bool postg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(turnable(call.tp));
  Duel::SetOperationInfo(CATEGORY_POSITION, TheCards(Duel::GetMatchingGroup(turnable(call.tp))));
  return true;
}

static void posop(const Call& call) {
  Group monsters = Duel::GetMatchingGroup(turnable(call.tp));
  if (!monsters.empty() && step::ChangeBattlePosition(monsters) > 0) {
    for (Card monster : Duel::GetOperatedGroup().Filter(&Card::IsFaceup)) {
      step::Give(call.Handler(), monster, EFFECT_SET_ATTACK_FINAL, 0);
      step::Give(call.Handler(), monster, EFFECT_SET_DEFENSE_FINAL, 0);
    }
  }
  // Turned face-down before it resolves, it would keep the piercing once flipped: it gets none.
  if (Card c = step::FaceupSelf(call)) {
    step::GivePiercing(c, c, RESETS_STANDARD_PHASE_END, EFFECT_FLAG_CANNOT_DISABLE);
  }
}

static void matcheck(Effect, Card c) {
  if (c.GetMaterial().IsExists(blue_eyes::IsWhiteDragon)) {
    c.RegisterFlagEffect(
        id, RESET_EVENT | (RESETS_STANDARD & ~(RESET_TOFIELD | RESET_LEAVE | RESET_TEMP_REMOVE)));
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(aux::ritlimit)
      .Register();

  SingleEffect(c, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .WhileIn(LOCATION_MZONE)
      .SetValue(aux::tgoval)
      .Register();

  SingleEffect(c, EFFECT_INDESTRUCTABLE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .SetValue([](Effect e, Effect, Player player) { return player != e.GetHandlerPlayer(); })
      .Register();

  OptionalTrigger(c, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION | CATEGORY_ATKCHANGE)
      .SetCondition(poscon)
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();

  SingleEffect(c, EFFECT_MATERIAL_CHECK).SetValue(matcheck).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {21082832, CARD_BLUEEYES_W_DRAGON}};
}

}  // namespace c20654247
