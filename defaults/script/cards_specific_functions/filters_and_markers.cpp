// Filters, tests and markers that the cards of several archetypes share.
#include "card_script.h"

// ---- Filters, tests of how a monster was summoned, and the markers that other cards look for.

namespace {

// Answers questions that many cards ask: how a monster was summoned, whether it fits a payment or
// a material group, and whether an effect applies to it. The second half makes the
// CARD_CLOCK_LIZARD markers and the Extra Deck lock that leaves one behind. The plain tests keep
// no state and can be called in any order, while the add functions and the lock register effects.
bool SummonValueIn(Effect e, int first, int end) {
  SummonType type = e.GetHandler().GetSummonType();
  // The upper bound is excluded, so the ranges of gbspcon (100 to 150) and evospcon (150 to 180)
  // meet without overlap: an offset of 150 belongs to evospcon alone.
  return type >= SUMMON_TYPE_SPECIAL + first && type < SUMMON_TYPE_SPECIAL + end;
}

}  // namespace

bool Card::IsNouvellesSummoned() const { return HasFlagEffect(GetOriginalCode()); }

bool Card::IsRikkaReleasable(Player player) const {
  // A Plant passes under either controller. Another monster passes only if the opponent controls
  // it and it carries CARD_RIKKA_KONKON.
  return IsRace(RACE_PLANT) || (IsControler(player.Opponent()) && IsHasEffect(CARD_RIKKA_KONKON));
}

namespace aux {

bool nvfilter(Card c) { return !c.IsHasEffect(EFFECT_NECRO_VALLEY); }

bool HasNameOfItsOwn(Card c, const AsMaterial& as, const Group& chosen) {
  // The other cards are compared by their names as Fusion material, whatever summon type the
  // caller gave, while the name of c is read with the caller's own.
  AsMaterial for_fusion = {as.summoned, SUMMON_TYPE_FUSION, as.player};
  Passcode name = c.GetCodes(as).front();
  // The card itself is taken out first, or it could clash with its own name. A card with
  // kMayRepeatName never counts as a clash.
  return !(chosen - c).IsExists([&](Card other) {
    return other.IsSummonCode(name, for_fusion) && !other.IsHasEffect(kMayRepeatName);
  });
}

bool SpElimFilter(Card c) { return SpElimFilter(c, {}); }

bool SpElimFilter(Card c, const SpElimOptions& options) {
  // Cards that are not monsters are settled here, so the player effect below has no bearing on
  // them.
  if (!c.IsMonster()) return options.field_anyway || c.IsLocation(LOCATION_GRAVE);
  bool on_field = c.IsLocation(LOCATION_MZONE);
  if (options.faceup && on_field && c.IsFacedown()) return false;
  // Under this effect the field takes the place of the Graveyard: a monster in the Graveyard is
  // refused even with field_anyway. The face-down test stands above, so faceup still holds here.
  if (Duel::IsPlayerAffectedByEffect(c.GetControler(), kBanishFromFieldInstead)) return on_field;
  return options.field_anyway || c.IsLocation(LOCATION_GRAVE);
}

Filter SpElimFilter(const SpElimOptions& options) {
  return [options](Card c) { return SpElimFilter(c, options); };
}

bool qlifilter(Effect e, Effect applying) {
  if (!applying.IsActivated() || !applying.IsActiveType(TYPE_MONSTER)) return false;
  Card owner = applying.GetOwner();
  // Link Monsters have neither Level nor Rank, so there is nothing to compare.
  if (owner.IsType(TYPE_LINK)) return false;
  int stars = owner.IsType(TYPE_XYZ) ? owner.GetOriginalRank() : owner.GetOriginalLevel();
  // The owner's original stars are set against the current Level of this effect's handler, and a
  // tie fails: 4 against 5 passes, 5 against 5 does not.
  return stars < e.GetHandler().GetLevel();
}

bool gbspcon(Effect e) { return SummonValueIn(e, 100, 150); }

bool evospcon(Effect e) { return SummonValueIn(e, 150, 180); }

void DoubleSnareValidity(Card c, Location range, EffectFlag property) {
  if (!c) return;
  SingleEffect(c, kNegatesTraps)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | property)
      .WhileIn(range)
      .Register();
}

}  // namespace aux

// ---- Locks on summons from the Extra Deck, and the markers by which other cards learn of them.

namespace {

Effect LizardMarker(Card c, Filter forbidden, const LizardCheck& check) {
  return FieldEffect(c, CARD_CLOCK_LIZARD)
      .SetTargetRange(check.own, check.opposing)
      .SetTarget(aux::TargetBoolFunction(forbidden))
      .SetValue(1);
}

}  // namespace

namespace aux {

std::optional<int> CheckSummonGate(Player player) {
  // Stays empty, not zero, when no gate gives a number, so a caller can tell "no limit" from "none
  // left".
  std::optional<int> least;
  for (Effect gate : Duel::GetPlayerEffect(player, CARD_SUMMON_GATE)) {
    Callback value = gate.GetValue();
    if (!value) continue;
    int left = value(player).Int();
    least = std::min(left, least.value_or(left));
  }
  return least;
}

bool CheckSummonGate(Player player, int count) {
  return CheckSummonGate(player).value_or(count) >= count;
}

Effect addLizardCheck(Card c) {
  return SingleEffect(c, CARD_CLOCK_LIZARD)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(1)
      .Register();
}

Effect createTempLizardCheck(Card c, Filter forbidden, const LizardCheck& check) {
  // The marker ends with the reset given in the check, and nothing is registered yet, so a caller
  // may still change it.
  return LizardMarker(c, forbidden, check).SetReset(check.reset, check.reset_count);
}

Effect addTempLizardCheck(Card c, Player player, Filter forbidden, const LizardCheck& check) {
  return createTempLizardCheck(c, forbidden, check).RegisterFor(player);
}

Callback LizardCheckCost(Filter forbidden) {
  return [forbidden](const Call& call) {
    if (!call.IsProbe()) addTempLizardCheck(call.Handler(), call.tp, forbidden);
    return true;
  };
}

Effect createContinuousLizardCheck(Card c, Location range, Filter forbidden,
                                   const LizardCheck& check) {
  // This form is tied to a range instead of a reset: it applies while the card is in that place.
  return LizardMarker(c, forbidden, check).SetRange(range);
}

Effect addContinuousLizardCheck(Card c, Location range, Filter forbidden,
                                const LizardCheck& check) {
  return createContinuousLizardCheck(c, range, forbidden, check).Register();
}

}  // namespace aux

namespace step {
namespace {

bool HasTraits(Card c, const Traits& traits) {
  return (!traits.type || c.IsType(traits.type)) &&
         (!traits.attribute || c.IsAttribute(traits.attribute)) &&
         (!traits.race || c.IsRace(traits.race)) &&
         (!traits.archetype || c.IsSetCard(*traits.archetype));
}

bool HasPrintedTraits(Card c, const Traits& traits) {
  // The same tests as HasTraits, but on original values, so effects that change a type, attribute,
  // race or archetype do not alter the answer.
  return (!traits.type || c.IsOriginalType(traits.type)) &&
         (!traits.attribute || c.IsOriginalAttribute(traits.attribute)) &&
         (!traits.race || c.IsOriginalRace(traits.race)) &&
         (!traits.archetype || c.IsOriginalSetCard(*traits.archetype));
}

}  // namespace

Effect LockExtraDeckExcept(const Call& call, const Traits& allowed, StringId description,
                           EffectFlag property) {
  Effect lock = LockSpecialSummons(
      call, [allowed](Card c) { return c.IsLocation(LOCATION_EXTRA) && !HasTraits(c, allowed); },
      description, property);
  // The filter is inverted because the marker names what is forbidden, while the caller names what
  // is allowed.
  aux::addTempLizardCheck(call.Handler(), call.tp,
                          [allowed](Card c) { return !HasPrintedTraits(c, allowed); });
  return lock;
}

}  // namespace step
