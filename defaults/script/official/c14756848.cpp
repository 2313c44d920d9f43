// If there are no Spells or Traps in your Graveyard, you can Special Summon this card from your
// hand; for the rest of the turn after you do, you cannot Special Summon, except Superheavy Samurai
// monsters. You can Tribute this card; destroy 1 card in your opponent's Spell & Trap Zone, then
// you can Set it on your field, or destroy 1 card in your opponent's Pendulum Zone, then you can
// place it in your Pendulum Zone.
#include "families/superheavy_samurai.h"

namespace c14756848 {

constexpr Passcode id = 14756848;
constexpr int kSpellTrapZone = 1, kPendulumZone = 2;

static bool grave_clear(const Call& call) { return superheavy_samurai::GraveIsClear(call.tp); }

static bool by_own_procedure(const Call& call) {
  return call.Handler().GetSummonType() == SUMMON_TYPE_SPECIAL + 1;
}

static bool not_samurai(Card c) { return !superheavy_samurai::Is(c); }

static void lock(const Call& call) {
  step::LockSpecialSummons(call, not_samurai, aux::Stringid(id, 5));
}

static Query spell_trap_zone(const Call& call) {
  return Opposing(call.tp, LOCATION_SZONE).Where([](Card c) { return c.GetSequence() < 5; });
}

static Query pendulum_zone(const Call& call) { return Opposing(call.tp, LOCATION_PZONE); }

static bool destg(const Call& call) {
  int modes = 0;
  if (Duel::IsExistingMatchingCard(spell_trap_zone(call))) modes |= kSpellTrapZone;
  if (Duel::IsExistingMatchingCard(pendulum_zone(call))) modes |= kPendulumZone;
  if (call.IsProbe()) {
    call.e.SetLabel(modes);
    return modes != 0;
  }
  int mode = modes;
  if (modes == (kSpellTrapZone | kPendulumZone)) {
    mode = Duel::SelectOption(call.tp, {aux::Stringid(id, 1), aux::Stringid(id, 2)}) + 1;
  } else {
    Duel::SelectOption(call.tp, {aux::Stringid(id, mode)});
  }
  call.e.SetLabel(mode);
  if (mode == kSpellTrapZone) {
    call.e.SetCategory(CATEGORY_DESTROY | CATEGORY_SET);
    Duel::SetOperationInfo(CATEGORY_DESTROY,
                           {.cards = Duel::GetMatchingGroup(spell_trap_zone(call)), .count = 1});
  } else {
    call.e.SetCategory(CATEGORY_DESTROY);
    Duel::SetOperationInfo(CATEGORY_DESTROY,
                           {.cards = Duel::GetMatchingGroup(pendulum_zone(call)), .count = 1});
  }
  return true;
}

static void desop(const Call& call) {
  bool spell_trap = call.e.GetLabel() == kSpellTrapZone;
  Card card = step::SelectOne(call.tp, HINTMSG_DESTROY,
                              spell_trap ? spell_trap_zone(call) : pendulum_zone(call));
  if (!card) return;
  Duel::HintSelection(card);
  if (Duel::Destroy(card, REASON_EFFECT) == 0 || card.IsLocation(LOCATION_HAND | LOCATION_DECK)) {
    return;
  }
  if (spell_trap) {
    if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 && card.IsSpellTrap() &&
        card.IsSSetable() && Duel::SelectYesNo(call.tp, aux::Stringid(id, 3))) {
      Duel::BreakEffect();
      Duel::SSet(call.tp, card);
    }
  } else if (Duel::CheckPendulumZones(call.tp) && !card.IsForbidden() &&
             Duel::SelectYesNo(call.tp, aux::Stringid(id, 4))) {
    Duel::BreakEffect();
    Duel::MoveToField(card, call.tp, {.location = LOCATION_PZONE, .position = POS_FACEUP});
  }
}

static void initial_effect(Card c) {
  FreeProcedure(c, LOCATION_HAND, grave_clear)
      .SetDescription(aux::Stringid(id, 0))
      .SetValue(1)
      .Register();

  Watcher(c, EVENT_SPSUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_UNCOPYABLE)
      .SetCondition(by_own_procedure)
      .SetOperation(lock)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetCost(Cost::SelfTribute)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SUPERHEAVY_SAMURAI}};
}

}  // namespace c14756848
