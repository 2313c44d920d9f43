// 2 Effect Monsters. Neither monster is destroyed in this card's battles. If Link Summoned: Set 1
// Continuous Trap that summons itself as a monster from the Deck, and this card cannot be Link
// Material this turn. If a monster is Special Summoned from a Spell & Trap Zone: target 1 of the
// opponent's Spells or Traps; destroy it. Each once per turn.
#include "card_script.h"
#include "families/link_monsters.h"

namespace c1528054 {

constexpr Passcode id = 1528054;
constexpr StringId kNoLinkMaterialText = aux::SystemString(3312);

static bool is_in_its_battle(Effect e, Card c) {
  return c == e.GetHandler() || c == e.GetHandler().GetBattleTarget();
}

static Query trap_monsters(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return c.IsContinuousTrap() && c.IsTrapMonster() && c.IsSSetable();
  });
}

static bool settg(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(trap_monsters(call.tp));
}

static void setop(const Call& call) {
  Card trap = step::SelectOne(call.tp, HINTMSG_SET, trap_monsters(call.tp));
  if (trap) Duel::SSet(call.tp, trap);
  SingleEffect(call.Handler(), EFFECT_CANNOT_BE_LINK_MATERIAL)
      .SetDescription(kNoLinkMaterialText)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
      .SetValue(1)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .Register();
}

static bool descon(const Call& call) {
  return !call.eg.IsContains(call.Handler()) &&
         call.eg.IsExists([](Card c) { return c.IsSummonLocation(LOCATION_STZONE); });
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfType(TYPE_EFFECT), .min = 2, .max = 2});

  FieldEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_BATTLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(is_in_its_battle)
      .SetValue(1)
      .Register();

  link_monsters::LinkSummonTrigger(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SET)
      .SetCountLimit(1, id)
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(descon)
      .Does(action::DestroyTarget(Theirs(LOCATION_ONFIELD, &Card::IsSpellTrap)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1528054
