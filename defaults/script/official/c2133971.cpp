// 1 LIGHT Machine and either of two named monsters. Must first be Special Summoned by banishing
// them from your field. If summoned from the Extra Deck: add 1 Spell or Trap that mentions Union
// monsters from your Deck to your hand (once per turn by name). Once per turn: Special Summon 1
// LIGHT Machine Normal or Union monster from your hand.
#include "card_script.h"
#include "families/contact_fusions.h"

namespace c2133971 {

constexpr Passcode id = 2133971;
constexpr Passcode kFirstPartner = 6355563;
constexpr Passcode kSecondPartner = 33744268;

static bool matfilter(Card c, const AsMaterial& as) {
  return c.IsMonster() && c.IsAttribute(ATTRIBUTE_LIGHT, as) && c.IsRace(RACE_MACHINE, as);
}

static bool thcon(const Call& call) { return call.Handler().IsSummonLocation(LOCATION_EXTRA); }

static bool thfilter(Card c) { return c.IsSpellTrap() && c.ListsCardType(TYPE_UNION); }

static bool spfilter(Card c) {
  return c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsRace(RACE_MACHINE) &&
         c.IsType(TYPE_NORMAL | TYPE_UNION);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {matfilter, {kFirstPartner, kSecondPartner}});
  Fusion::AddContactProc(c, contact_fusions::OnField, Fusion::BanishAsCost,
                         contact_fusions::NotFrom(LOCATION_EXTRA));

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .Does(action::Search(Yours(LOCATION_DECK, thfilter), action::Chosen::kForNoPlayer))
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .Does(action::Summon(Yours(LOCATION_HAND, spfilter), {}, action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_names = {kFirstPartner, kSecondPartner}};
}

}  // namespace c2133971
