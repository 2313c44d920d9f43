// You can discard 2 other WATER monsters; Special Summon this card from your hand. When this card
// is Special Summoned this way: you can add 1 Abyss Spell/Trap from your Deck to your hand. You can
// Tribute 1 other face-up Attack Position WATER monster; this card can make a second attack during
// each Battle Phase this turn.
#include "families/mermail.h"

namespace c21954587 {

constexpr Passcode id = 21954587;

static bool abyss_spell_trap(Card c) { return c.IsSetCard(SET_ABYSS) && c.IsSpellTrap(); }

static bool water_attacker(Card c) {
  return c.IsPosition(POS_FACEUP_ATTACK) && mermail::IsWater(c);
}

static TributeOptions tributed(const Call& call) {
  return {.filter = water_attacker, .except = call.Handler()};
}

static bool atkcon(const Call&) { return Duel::IsAbleToEnterBP(); }

static bool atkcost(const Call& call) {
  if (call.IsProbe()) return Duel::CheckReleaseGroupCost(call.tp, tributed(call));
  Group tribute = Duel::SelectReleaseGroupCost(call.tp, tributed(call));
  Duel::Release(tribute, REASON_COST);
  return true;
}

static bool atktg(const Call& call) {
  return !call.IsProbe() || call.Handler().GetEffectCount(EFFECT_EXTRA_ATTACK) == 0;
}

static void atkop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  SingleEffect(c, EFFECT_EXTRA_ATTACK)
      .SetDescription(aux::SystemString(3201))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
      .SetValue(1)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .Register();
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCost(mermail::DiscardWater(2))
      .SetTarget(mermail::OwnSummonTarget)
      .SetOperation(mermail::OwnSummonOperation)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Search(Yours(LOCATION_DECK, abyss_spell_trap)))
      .SetCondition(aux::SummonedByOwnEffect)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCondition(atkcon)
      .SetCost(atkcost)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ABYSS}}; }

}  // namespace c21954587
