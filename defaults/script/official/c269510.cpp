// All Dragons on the field gain 300 DEF. Neither player can Link Summon a monster of a lower Link
// Rating than the highest on the field, and only Link Monsters can attack. While 2 or more Cyberse
// Link Monsters are on the field, the activated effects of Cyberse monsters are negated, and
// Cyberse monsters cannot attack, be attacked or be targeted by effects.
#include "card_script.h"

namespace c269510 {

constexpr Passcode id = 269510;

static bool is_dragon(Card c) { return c.IsRace(RACE_DRAGON); }
static bool is_cyberse(Card c) { return c.IsRace(RACE_CYBERSE); }
static bool is_not_link(Card c) { return !c.IsLinkMonster(); }
static Query links() { return Both(LOCATION_MZONE).Where(aux::FaceupFilter(&Card::IsLinkMonster)); }

static bool splimit(Effect, Card c, Player, SummonType type) {
  auto outranks = [c](Card link) { return link.GetLink() > c.GetLink(); };
  return (type & SUMMON_TYPE_LINK) == SUMMON_TYPE_LINK &&
         Duel::IsExistingMatchingCard(links().Where(outranks));
}

static bool limcon(Effect) { return Duel::IsExistingMatchingCard(links().Where(is_cyberse), 2); }

static bool discon(const Call& call) {
  return limcon(call.e) && call.re.IsMonsterEffect() && is_cyberse(call.re.GetHandler());
}

static void disop(const Call& call) { Duel::NegateEffect(call.ev); }

static void initial_effect(Card c) {
  Activation(c).Register();

  MonstersEffect(c, LOCATION_FZONE, EFFECT_UPDATE_DEFENSE, Side::Both, is_dragon)
      .SetValue(300)
      .Register();
  PlayerEffect(c, LOCATION_FZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::Both)
      .SetTarget(splimit)
      .Register();
  MonstersEffect(c, LOCATION_FZONE, EFFECT_CANNOT_ATTACK, Side::Both, is_not_link).Register();

  Watcher(c, LOCATION_FZONE, EVENT_CHAIN_SOLVING)
      .SetCondition(discon)
      .SetOperation(disop)
      .Register();
  Filter faceup_cyberse = aux::FaceupFilter(is_cyberse);
  MonstersEffect(c, LOCATION_FZONE, EFFECT_CANNOT_ATTACK, Side::Both, faceup_cyberse)
      .SetCondition(limcon)
      .Register();
  MonstersEffect(c, LOCATION_FZONE, EFFECT_CANNOT_SELECT_BATTLE_TARGET, Side::Both)
      .SetCondition(limcon)
      .SetValue(aux::TargetBoolFunction(faceup_cyberse))
      .Register();
  MonstersEffect(c, LOCATION_FZONE, EFFECT_CANNOT_BE_EFFECT_TARGET, Side::Both, is_cyberse)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE | EFFECT_FLAG_SET_AVAILABLE)
      .SetCondition(limcon)
      .SetValue(1)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c269510
