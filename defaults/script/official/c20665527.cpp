// 2+ Effect Monsters. Gains 200 ATK for each Link Monster in the Graveyards. If destroyed: target 1
// Link-3 or lower monster in either Graveyard; Special Summon it. If a face-up Link-3 or lower
// monster is destroyed by battle or card effect: banish this card from the Graveyard; destroy 1
// card on the field. Each once per turn.
#include "card_script.h"

namespace c20665527 {

constexpr Passcode id = 20665527;

static int atkval(Effect) {
  auto is_link = [](Card c) { return c.IsType(TYPE_LINK); };
  return 200 * Duel::GetMatchingGroupCount(Both(LOCATION_GRAVE).Where(is_link));
}

static bool is_small_link(Card c) { return c.IsLinkMonster() && c.IsLinkBelow(3); }

static bool cfilter(Card c) {
  return c.IsPreviousPosition(POS_FACEUP) && c.IsPreviousLocation(LOCATION_MZONE) &&
         is_small_link(c) && c.IsReason(REASON_BATTLE | REASON_EFFECT);
}

static bool descon(const Call& call) {
  return !call.eg.IsContains(call.Handler()) && call.eg.IsExists(cfilter);
}

// The card is chosen as the effect resolves, so the declaration names no player or place.
static bool destg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(Both(LOCATION_ONFIELD));
  return step::Declare(call, CATEGORY_DESTROY, {.count = 1});
}

static void desop(const Call& call) {
  Duel::Destroy(step::Select(call.tp, HINTMSG_DESTROY, Both(LOCATION_ONFIELD)), REASON_EFFECT);
}

static void initial_effect(Card c) {
  Link::AddProcedure(c, {.filter = material::OfType(TYPE_EFFECT), .min = 2});
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .Does(action::SummonTarget(Anyones(LOCATION_GRAVE, is_small_link)))
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(descon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20665527
