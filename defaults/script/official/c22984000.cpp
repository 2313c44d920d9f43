// 2 or more Level 10 monsters. Once per turn by name, if Xyz Summoned: you can attach 1 monster
// from your Deck to this card. While it has material, the opponent cannot activate the effects of
// monsters in a Graveyard that share an Attribute with a card in yours. In each End Phase: detach 1
// material or take 3000 damage.
#include "families/xyz_materials.h"

namespace c22984000 {

constexpr Passcode id = 22984000;

static Query attachable(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where(&Card::IsMonster).Where(xyz_materials::Attachable(call));
}

static bool attachtg(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(attachable(call));
}

static void attachop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_XMATERIAL, attachable(call));
  if (monster) Duel::Overlay(call.Handler(), monster);
}

static bool is_barred(Effect e, Effect re) {
  Card monster = re.GetHandler();
  if (!re.IsMonsterEffect() || !monster.IsLocation(LOCATION_GRAVE)) return false;
  Query graveyard = Own(e.GetHandlerPlayer(), LOCATION_GRAVE);
  return Duel::IsExistingMatchingCard(
      graveyard.Where([monster](Card c) { return c.IsAttribute(monster.GetAttribute()); }));
}

static bool damtg(const Call& call) {
  if (call.IsProbe()) return true;
  if (call.Handler().GetOverlayCount() == 0)
    Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.tp, 3000));
  Duel::SetPossibleOperationInfo(CATEGORY_DAMAGE, Amount(call.tp, 3000));
  return true;
}

static void damop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c && c.CheckRemoveOverlayCard(call.tp, 1, REASON_EFFECT) &&
      Duel::SelectEffect(call.tp, {{true, aux::Stringid(id, 2)}, {true, aux::Stringid(id, 3)}}) ==
          1) {
    c.RemoveOverlayCard(call.tp, 1, 1, REASON_EFFECT);
  } else {
    Duel::Damage(call.tp, 3000, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 10, .count = 2, .max = Xyz::InfiniteMats});

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition([](const Call& call) { return call.Handler().IsXyzSummoned(); })
      .SetTarget(attachtg)
      .SetOperation(attachop)
      .Register();

  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_ACTIVATE, Side::Opponent)
      .SetCondition(xyz_materials::HoldsAtLeast(1))
      .SetValue(is_barred)
      .Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DAMAGE)
      .SetCountLimit(1)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22984000
