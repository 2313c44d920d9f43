// What the HERO cards share.
#pragma once

#include "card_script.h"

namespace hero {

inline bool IsMonster(Card c) { return c.IsSetCard(SET_HERO) && c.IsMonster(); }

// A HERO monster to banish from the Graveyard, or from the field face-up where the player's
// monsters are banished from there instead.
inline bool IsInGraveOrElseOnField(Card c) {
  return IsMonster(c) && aux::SpElimFilter(c, {.faceup = true});
}

// Banish 1 HERO monster from the Graveyard as the cost.
inline Callback BanishCost() {
  return Cost::Banish(Yours(LOCATION_MZONE | LOCATION_GRAVE, IsInGraveOrElseOnField));
}

// ---- Fusion and Link monsters

// Only the listed Fusion Spell may Special Summon the monster (and the exceptions of
// aux::EvilHeroLimit): the CARD_CLOCK_LIZARD marker, while its player is not under
// EFFECT_SUPREME_CASTLE, then the summoning condition. The module sets `dark_calling` itself.
inline void MustBeSummonedByDarkFusion(Card c) {
  aux::addLizardCheck(c).SetCondition([](Effect e) {
    return !Duel::IsPlayerAffectedByEffect(e.GetHandlerPlayer(), EFFECT_SUPREME_CASTLE);
  });
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(aux::EvilHeroLimit)
      .Register();
}

// The summon of a NEOS Fusion monster from the Extra Deck by returning its materials from the field
// to the Deck, shown to the opponent. No other effect can Special Summon it from there.
inline void AddNeosContactProc(Card c) {
  auto pool = [](Player tp) {
    return Duel::GetMatchingGroup(
        Own(tp, LOCATION_ONFIELD).Where(&Card::IsAbleToDeckOrExtraAsCost));
  };
  auto dispose = [](const Call& call, const Group& materials, Card) {
    Duel::ConfirmCards(call.Opponent(), materials);
    Duel::SendtoDeck(materials, SEQ_DECKSHUFFLE, REASON_COST | REASON_MATERIAL);
  };
  auto condition = [](Effect e) { return !e.GetHandler().IsLocation(LOCATION_EXTRA); };
  Fusion::AddContactProc(c, pool, dispose, condition);
}

// 1 Elemental HERO monster + 1 monster of that Attribute.
inline Effect AddElementalHeroAndAttributeProc(Card c, Attribute attribute) {
  return Fusion::AddProcMix(
      c, {material::OfArchetype(SET_ELEMENTAL_HERO), material::OfAttribute(attribute)});
}

// A material of the set that shares no Attribute with another material chosen. A material that may
// repeat what it shares is no duplicate.
inline bool DifferentAttribute(Card c, const AsMaterial& as, const Group& chosen, Archetype set) {
  if (!c.IsSetCard(set, as)) return false;
  Attribute attribute = c.GetAttribute(as);
  if (attribute == ATTRIBUTE_NONE) return false;
  return !chosen.IsExists([&](Card other) {
    return other != c && other.IsAttribute(attribute, as) && !other.IsHasEffect(kMayRepeatName);
  });
}

// ---- Spells and Traps

// An Elemental HERO or a Neo-Spacian.
inline bool IsElementalOrNeoSpacian(Card c) {
  return c.IsSetCard({SET_ELEMENTAL_HERO, SET_NEO_SPACIAN});
}

// A monster of that archetype of Level 4 or lower, for a summon from the hand or the Deck.
inline Filter LowLevel(Archetype archetype) {
  return
      [archetype](Card c) { return c.IsMonster() && c.IsSetCard(archetype) && c.IsLevelBelow(4); };
}

}  // namespace hero
