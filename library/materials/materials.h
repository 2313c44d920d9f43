// What the material rules of all kinds of summon share.
#pragma once

#include "script_api.h"

// A test of a card as material: `(Card, const AsMaterial&)`, or any Filter. An empty one accepts
// all.
class MaterialFilter {
 public:
  MaterialFilter() = default;
  MaterialFilter(bool (Card::*test)() const) : MaterialFilter(Filter(test)) {}
  template <class F>
  requires(!std::is_same_v<F, MaterialFilter> &&
           std::is_invocable_r_v<bool, const F&, Card, const AsMaterial&>) MaterialFilter(F test)
      : test_(std::move(test)) {}
  template <class F>
  requires(!std::is_member_pointer_v<F> && std::is_invocable_r_v<bool, const F&, Card>)
      MaterialFilter(F test)
      : MaterialFilter(Filter(std::move(test))) {}
  MaterialFilter(Filter test);

  explicit operator bool() const { return static_cast<bool>(test_); }
  bool operator()(Card card, const AsMaterial& as) const { return !test_ || test_(card, as); }

 private:
  std::function<bool(Card, const AsMaterial&)> test_;
};

// A test of a summon's materials as a whole: `(const Group&, const AsMaterial&)`, or of the group
// alone. An empty one accepts all.
class MaterialSetCheck {
 public:
  MaterialSetCheck() = default;
  template <class F>
  requires(!std::is_same_v<F, MaterialSetCheck> &&
           std::is_invocable_v<const F&, const Group&, const AsMaterial&>) MaterialSetCheck(F test)
      : test_(std::move(test)) {}
  template <class F>
  requires std::is_invocable_v<const F&, const Group&> MaterialSetCheck(F test)
      : test_([test](const Group& g, const AsMaterial&) { return test(g); }) {}

  bool operator()(const Group& g, const AsMaterial& as) const { return !test_ || test_(g, as).ok; }

 private:
  std::function<Verdict(const Group&, const AsMaterial&)> test_;
};

// The usual material filters. Each but OfOwnArchetype asks what the card counts as for that summon;
// OfOwnArchetype, like any plain test of a card, `bool(Card)`, asks the card as it is.
namespace material {

MaterialFilter OfRace(Race race);
MaterialFilter OfAttribute(Attribute attribute);
MaterialFilter OfType(CardType type);
MaterialFilter NotOfType(CardType type);
MaterialFilter OfArchetype(AnyOf<Archetype> archetypes);
MaterialFilter OfOwnArchetype(AnyOf<Archetype> archetypes);
MaterialFilter Named(AnyOf<Passcode> codes);
MaterialSetCheck Including(MaterialFilter filter);  // at least one that passes

// ---- For the procedures
// Whether the card may serve for that summon: it is not forbidden, and neither an effect of `ban`
// (EFFECT_CANNOT_BE_XYZ_MATERIAL..., or EFFECT_NONE) nor an EFFECT_CANNOT_BE_MATERIAL keeps it out.
bool IsAllowed(Card card, EffectCode ban, const AsMaterial& as);
// The card's first effect of that code whose value, (Effect, Card summoned), accepts the monster
// and whose count the player has not used up.
Effect GrantFor(Card card, EffectCode code, Card summoned, Player player);
// Whether the player has a zone for the monster, from where it is now, once those cards have left.
bool LeavesZone(const Group& leaving, Card summoned, Player player);

}  // namespace material

MaterialFilter operator&(MaterialFilter a, MaterialFilter b);

namespace aux {

// The value of an EFFECT_CANNOT_BE_MATERIAL that bans these kinds of summon.
Callback cannotmatfilter(AnyOf<SummonType> kinds);
// The cards that the player must use for a summon of that kind (REASON_SYNCHRO...): those whose
// EFFECT_MUST_BE_MATERIAL is on the player. Its value is a set of such reasons, or takes (Effect,
// Card summoned) and gives one.
Group GetMustBeMaterialGroup(Player player, Reason kind, Card summoned = {});

}  // namespace aux
