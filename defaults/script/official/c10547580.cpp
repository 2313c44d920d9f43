// 2 Machine EARTH monsters. If Link Summoned: you can add 1 Ancient Gear monster or 1 card 37694547
// from your Deck to your hand. You can target 1 Spell or Trap you control and 1 face-up monster
// the opponent controls; destroy the first, and if you do, the second's ATK and DEF become 0 until
// the end of this turn. Each once per turn.
#include "families/ancient_gear.h"

namespace c10547580 {

constexpr Passcode id = 10547580;
constexpr Passcode kSearched = 37694547;

static bool is_machine_earth(Card c, const AsMaterial& as) {
  return material::OfRace(RACE_MACHINE)(c, as) && material::OfAttribute(ATTRIBUTE_EARTH)(c, as);
}

static bool thcon(const Call& call) { return call.Handler().IsLinkSummoned(); }

static bool thfilter(Card c) { return ancient_gear::IsMonster(c) || c.IsCode(kSearched); }

static bool has_stats(Card c) { return c.IsFaceup() && (c.GetAttack() > 0 || c.GetDefense() > 0); }

static bool destg(const Call& call) {
  if (call.chkc) return false;
  Query spell_traps = Own(call.tp, LOCATION_ONFIELD).Where(&Card::IsSpellTrap);
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(has_stats);
  if (call.IsProbe()) {
    return Duel::IsExistingTarget(spell_traps) && Duel::IsExistingTarget(monsters);
  }
  Group destroyed = step::Target(call.tp, HINTMSG_DESTROY, spell_traps);
  Group weakened = step::Target(call.tp, HINTMSG_ATKDEF, monsters);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(destroyed));
  Duel::SetOperationInfo(CATEGORY_ATKCHANGE, TheCards(weakened));
  return true;
}

static void desop(const Call& call) {
  Card spell_trap = step::DeclaredTarget(call, CATEGORY_DESTROY);
  if (!spell_trap || Duel::Destroy(spell_trap, REASON_EFFECT) == 0) return;
  Card monster = step::DeclaredTarget(call, CATEGORY_ATKCHANGE);
  if (!monster || !monster.IsFaceup()) return;
  Card c = call.Handler();
  step::Give(c, monster, EFFECT_SET_ATTACK_FINAL, 0, RESETS_STANDARD_PHASE_END);
  step::Give(c, monster, EFFECT_SET_DEFENSE_FINAL, 0, RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = is_machine_earth, .min = 2, .max = 2});

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .Does(action::Search(Yours(LOCATION_DECK, thfilter), action::Chosen::kForNoPlayer))
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kSearched},
          .listed_series = {SET_ANCIENT_GEAR}};
}

}  // namespace c10547580
