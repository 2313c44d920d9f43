// Blue-Eyes White Dragon + Blue-Eyes White Dragon. Must be Fusion Summoned, or Special Summoned by
// sending those monsters you control to the Graveyard. It cannot be destroyed by battle, and can
// make a second attack on a monster each Battle Phase. At the end of the Damage Step, if this card
// attacked an opponent's monster that is still on the field: you can banish that monster.
#include "families/blue_eyes.h"

namespace c2129638 {

constexpr Passcode id = 2129638;

static Group contactfil(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_MZONE).Where(&Card::IsAbleToGraveAsCost));
}

static void contactop(const Call&, const Group& materials, Card) {
  Duel::SendtoGrave(materials, REASON_COST | REASON_MATERIAL);
}

static bool splimit(Effect, Effect, Player, SummonType type) {
  return (type & SUMMON_TYPE_FUSION) == SUMMON_TYPE_FUSION;
}

static bool rmcon(const Call& call) {
  Card c = call.Handler();
  Card bc = c.GetBattleTarget();
  if (!bc) {
    call.e.ClearLabelObject();
    return false;
  }
  call.e.SetLabelObject(bc);
  // Back on the field as a new card, this card is no longer the attacker.
  return step::BattlingAttacker() == c && c.IsStatus(STATUS_OPPO_BATTLE) && bc.IsOnField() &&
         bc.IsRelateToBattle();
}

static bool rmtg(const Call& call) {
  Card bc = call.e.GetLabelObject<Card>();
  if (call.IsProbe()) return bc.IsAbleToRemove();
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(bc));
  return true;
}

static void rmop(const Call& call) {
  Card bc = call.e.GetLabelObject<Card>();
  if (bc.IsRelateToBattle()) Duel::Remove(bc, POS_FACEUP, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, CARD_BLUEEYES_W_DRAGON, 2);
  Fusion::AddContactProc(c, contactfil, contactop, splimit);

  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE).WhileIn(LOCATION_MZONE).SetValue(1).Register();
  SingleEffect(c, EFFECT_EXTRA_ATTACK_MONSTER).WhileIn(LOCATION_MZONE).SetValue(1).Register();

  OptionalTrigger(c, EVENT_DAMAGE_STEP_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetCondition(rmcon)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_BLUEEYES_W_DRAGON},
          .material_setcode = {SET_BLUE_EYES}};
}

}  // namespace c2129638
