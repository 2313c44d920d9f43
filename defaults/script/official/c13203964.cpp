// 1+ Link Monsters. If Link Summoned, and at the end of each Damage Step in which this Link
// Summoned card battled: destroy all the opponent's monsters, then inflict 300 damage for each Link
// Monster in your Graveyard. It is also LIGHT, WATER, FIRE and WIND, and is unaffected by the
// activated effects of monsters that share an Attribute with it. If it would be destroyed by battle
// or card effect, it can lose 1000 ATK instead.
#include "card_script.h"
#include "families/link_monsters.h"

namespace c13203964 {

constexpr Passcode id = 13203964;
constexpr StringId kReplaceQuestion = aux::SystemString(96);

static int damage(Player tp) {
  return 300 * Duel::GetMatchingGroupCount(Own(tp, LOCATION_GRAVE).Where(&Card::IsLinkMonster));
}

static bool destg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DESTROY,
                         TheCards(Duel::GetFieldGroup(call.Opponent(), LOCATION_MZONE)));
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), damage(call.tp)));
  return true;
}

static void desop(const Call& call) {
  if (Duel::Destroy(Duel::GetFieldGroup(call.Opponent(), LOCATION_MZONE), REASON_EFFECT) == 0)
    return;
  int amount = damage(call.tp);
  if (amount == 0) return;
  Duel::BreakEffect();
  Duel::Damage(call.Opponent(), amount, REASON_EFFECT);
}

// A monster that has moved since it activated counts with the Attribute that it had then.
static bool immval(Effect e, Effect te) {
  if (!te.IsMonsterEffect() || !te.IsActivated()) return false;
  CardSnapshot activated = Duel::GetChainInfo().triggering;
  Card tc = te.GetHandler();
  bool unmoved = !Duel::IsChainSolving() ||
                 (tc.IsRelateToEffect(te) && tc.IsFaceup() && tc.IsLocation(activated.location));
  return e.GetHandler().IsAttribute(unmoved ? tc.GetAttribute() : activated.attribute);
}

static bool reptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return c.IsAttackAbove(1000) && c.IsReason(REASON_BATTLE | REASON_EFFECT) &&
           !c.IsReason(REASON_REPLACE);
  }
  if (!Duel::SelectEffectYesNo(call.tp, c, kReplaceQuestion)) return false;
  step::Give(c, c, EFFECT_SET_ATTACK_FINAL, c.GetAttack() - 1000,
             RESET_EVENT | RESETS_STANDARD_DISABLE);
  return true;
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfType(TYPE_LINK), .min = 1});

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_DAMAGE)
      .SetCondition(link_monsters::WasLinkSummoned)
      .SetTarget(destg)
      .SetOperation(desop)
      .RegisterWithClones({EVENT_DAMAGE_STEP_END});

  SingleEffect(c, EFFECT_ADD_ATTRIBUTE)
      .WhileIn(LOCATION_MZONE)
      .SetValue(ATTRIBUTE_LIGHT | ATTRIBUTE_WATER | ATTRIBUTE_FIRE | ATTRIBUTE_WIND)
      .Register();

  SingleEffect(c, EFFECT_IMMUNE_EFFECT).WhileIn(LOCATION_MZONE).SetValue(immval).Register();

  Watcher(c, EFFECT_DESTROY_REPLACE).WhileIn(LOCATION_MZONE).SetTarget(reptg).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13203964
