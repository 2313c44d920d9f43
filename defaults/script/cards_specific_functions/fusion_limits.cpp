// The Evil HERO and Fossil Fusion Monsters, which only their archetype's Spell can summon.
#include "card_script.h"

namespace {

// Restricts how these Fusion Monsters may be Special Summoned, by testing which card's effect
// performs the summon. The Evil HERO side registers its limit together with a marker whose
// condition follows the same Supreme Castle test that the limit uses, so the two stay in step.
bool IsEffectOfCard(Effect effect, Passcode name) {
  return effect && effect.GetHandler() && effect.GetHandler().IsCode(name);
}

bool IsUnderSupremeCastle(Effect e) {
  return static_cast<bool>(
      Duel::IsPlayerAffectedByEffect(e.GetHandlerPlayer(), EFFECT_SUPREME_CASTLE));
}

}  // namespace

Effect Card::AddMustBeSpecialSummonedByDarkFusion() const {
  GetMetatable().dark_calling = true;
  Effect limit = SingleEffect(*this, EFFECT_SPSUMMON_CONDITION)
                     .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
                     .SetValue(aux::EvilHeroLimit)
                     .Register();
  // Under the castle EvilHeroLimit admits any Fusion Summon, so the marker switches itself off for
  // that time.
  aux::addLizardCheck(*this).SetCondition([](Effect e) { return !IsUnderSupremeCastle(e); });
  return limit;
}

namespace aux {

bool EvilHeroLimit(Effect e, Effect summoning, Player, SummonType type) {
  return IsEffectOfCard(summoning, CARD_DARK_FUSION) ||
         (Duel::IsPlayerAffectedByEffect(e.GetHandlerPlayer(), SKILL_DARK_UNITY) &&
          IsEffectOfCard(summoning, CARD_SUPER_POLYMERIZATION)) ||
         (IsUnderSupremeCastle(e) && (type & SUMMON_TYPE_FUSION) == SUMMON_TYPE_FUSION);
}

bool FossilLimit(Effect e, Effect summoning) {
  // The limit binds only in the Extra Deck; from any other place every summon passes.
  return !e.GetHandler().IsLocation(LOCATION_EXTRA) ||
         IsEffectOfCard(summoning, CARD_FOSSIL_FUSION);
}

}  // namespace aux
