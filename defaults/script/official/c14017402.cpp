// 1 Dragon Synchro Monster + 1 Warrior. It leaves the Extra Deck only by Fusion Summon. Once per
// turn, target a Dragon Synchro Monster in either Graveyard: banish it, and this card has its name
// and effects until the End Phase. While this card is in Attack Position, the opponent takes the
// damage that their effects would inflict on you.
#include "families/restricted_fusions.h"

namespace c14017402 {

constexpr Passcode id = 14017402;

static bool splimit(Effect e, Effect summoning, Player player, SummonType type) {
  return !e.GetHandler().IsLocation(LOCATION_EXTRA) || aux::fuslimit(e, summoning, player, type);
}

static bool rmfilter(Card c) {
  return c.IsRace(RACE_DRAGON) && c.IsType(TYPE_SYNCHRO) && aux::SpElimFilter(c, {.faceup = true});
}

static void rmop(const Call& call) {
  Card c = step::FaceupSelf(call);
  Card tc = step::RelatedTarget(call);
  if (!c || !tc || Duel::Remove(tc, POS_FACEUP, REASON_EFFECT) != 1) return;
  Passcode code = tc.GetOriginalCode();
  c.CopyEffect(code, RESETS_STANDARD_PHASE_END);
  step::Give(c, c, EFFECT_CHANGE_CODE, code, RESETS_STANDARD_PHASE_END, EFFECT_FLAG_CANNOT_DISABLE);
}

static bool reflects(Effect e, Effect, int, Reason reason, Player by) {
  return (reason & REASON_EFFECT) && by == e.GetHandlerPlayer().Opponent() &&
         e.GetHandler().IsAttackPos();
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {material::OfRace(RACE_DRAGON) & material::OfType(TYPE_SYNCHRO),
                         material::OfRace(RACE_WARRIOR)});
  restricted_fusions::SummonCondition(c, splimit).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .Does(action::BanishTarget(Anyones(LOCATION_MZONE | LOCATION_GRAVE, rmfilter)))
      .SetOperation(rmop)
      .Register();

  PlayerEffect(c, LOCATION_MZONE, EFFECT_REFLECT_DAMAGE, Side::You).SetValue(reflects).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .miracle_synchro_fusion = true};
}

}  // namespace c14017402
