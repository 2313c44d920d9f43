/*
 * Builds the filters that test cards as materials, and asks effects what they allow, grant or
 * force. The builders return closures that hold their own copy of what they compare with and are
 * given the summon when called. The queries go through the effects of a card or player and run
 * their values; `found` reports that such an effect turned up, whatever it answered.
 */
#include "materials.h"

#include "gathering.h"

namespace {

template <class T>
std::vector<T> Kept(AnyOf<T> values) {
  return {values.begin(), values.end()};
}

// Stops at the first effect that bans the card. `found` is set but never cleared here, so the
// caller must start it at false.
bool IsBannedBy(EffectCode ban, Card card, const AsMaterial& as, bool& found) {
  for (Effect effect : card.GetCardEffect(ban)) {
    found = true;
    if (effect.GetValue()(effect, as.summoned, as.type, as.player)) return true;
  }
  return false;
}

}  // namespace

MaterialFilter::MaterialFilter(Filter test) {
  // An empty Filter leaves `test_` empty, so the result still converts to false and accepts all
  // cards.
  if (test) test_ = [test](Card card, const AsMaterial&) { return test(card); };
}

MaterialFilter operator&(MaterialFilter a, MaterialFilter b) {
  return [a, b](Card c, const AsMaterial& as) { return a(c, as) && b(c, as); };
}

namespace material {

MaterialFilter OfRace(Race race) {
  return [race](Card c, const AsMaterial& as) { return c.IsRace(race, as); };
}

MaterialFilter OfAttribute(Attribute attribute) {
  return [attribute](Card c, const AsMaterial& as) { return c.IsAttribute(attribute, as); };
}

MaterialFilter OfType(CardType type) {
  return [type](Card c, const AsMaterial& as) { return c.IsType(type, as); };
}

MaterialFilter NotOfType(CardType type) {
  return [type](Card c, const AsMaterial& as) { return !c.IsType(type, as); };
}

MaterialFilter OfArchetype(AnyOf<Archetype> archetypes) {
  return [list = Kept(archetypes)](Card c, const AsMaterial& as) { return c.IsSetCard(list, as); };
}

MaterialFilter OfOwnArchetype(AnyOf<Archetype> archetypes) {
  return [list = Kept(archetypes)](Card c, const AsMaterial&) { return c.IsSetCard(list); };
}

MaterialFilter Named(AnyOf<Passcode> codes) {
  return [list = Kept(codes)](Card c, const AsMaterial& as) { return c.IsSummonCode(list, as); };
}

MaterialSetCheck Including(MaterialFilter filter) {
  return [filter](const Group& materials, const AsMaterial& as) {
    return materials.IsExists([&](Card c) { return filter(c, as); });
  };
}

bool IsAllowed(Card card, EffectCode ban, const AsMaterial& as) {
  bool found = false;
  return IsAllowed(card, ban, as, found);
}

bool IsAllowed(Card card, EffectCode ban, const AsMaterial& as, bool& found) {
  // A forbidden card is turned away before its effects are read, so `found` then stays as it was.
  return !card.IsForbidden() && (ban == EFFECT_NONE || !IsBannedBy(ban, card, as, found)) &&
         !IsBannedBy(EFFECT_CANNOT_BE_MATERIAL, card, as, found);
}

Effect GrantFor(Card card, EffectCode code, Card summoned, Player player) {
  for (Effect grant : card.GetCardEffect(code)) {
    // The count is checked first, so the value of a used-up effect is not run.
    if (grant.CheckCountLimit(player) && grant.GetValue()(grant, summoned)) return grant;
  }
  return {};
}

bool LeavesZone(const Group& leaving, Card summoned, Player player) {
  return summoned.IsLocation(LOCATION_EXTRA)
             ? Duel::GetLocationCountFromEx(player, leaving, summoned, {.user = player}) > 0
             : Duel::GetMZoneCount(player, leaving, {.user = player}) > 0;
}

Group MustBeMaterial(Player player, Reason kind, Card summoned, bool& found) {
  Group forced;
  for (Effect rule : Duel::GetPlayerEffect(player, EFFECT_MUST_BE_MATERIAL)) {
    found = true;
    if (rule.GetValue()(rule, summoned).As<Reason>() & kind) forced.Merge(rule.GetHandler());
  }
  return forced;
}

}  // namespace material

namespace aux {

Callback cannotmatfilter(AnyOf<SummonType> kinds) {
  return [list = Kept(kinds)](Effect, Card, SummonType type) {
    for (SummonType kind : list) {
      // All bits of `kind` must be in `type`; sharing one is not enough. With kind 6, type 7
      // matches (7 & 6 is 6), but type 2 does not (2 & 6 is 2).
      if ((type & kind) == kind) return true;
    }
    return false;
  };
}

Group GetMustBeMaterialGroup(Player player, Reason kind, Card summoned) {
  bool found = false;
  return material::MustBeMaterial(player, kind, summoned, found);
}

}  // namespace aux
