// Filters, tests of how a monster was summoned, and the markers that other cards look for.
#include "card_script.h"

namespace {

bool SummonValueIn(Effect e, int first, int end) {
  SummonType type = e.GetHandler().GetSummonType();
  return type >= SUMMON_TYPE_SPECIAL + first && type < SUMMON_TYPE_SPECIAL + end;
}

}  // namespace

bool Card::IsNouvellesSummoned() const { return HasFlagEffect(GetOriginalCode()); }

bool Card::IsRikkaReleasable(Player player) const {
  return IsRace(RACE_PLANT) || (IsControler(player.Opponent()) && IsHasEffect(CARD_RIKKA_KONKON));
}

namespace aux {

bool nvfilter(Card c) { return !c.IsHasEffect(EFFECT_NECRO_VALLEY); }

bool SpElimFilter(Card c) { return SpElimFilter(c, {}); }

bool SpElimFilter(Card c, const SpElimOptions& options) {
  if (!c.IsMonster()) return options.field_anyway || c.IsLocation(LOCATION_GRAVE);
  bool on_field = c.IsLocation(LOCATION_MZONE);
  if (options.faceup && on_field && c.IsFacedown()) return false;
  if (Duel::IsPlayerAffectedByEffect(c.GetControler(), kBanishFromFieldInstead)) return on_field;
  return options.field_anyway || c.IsLocation(LOCATION_GRAVE);
}

Filter SpElimFilter(const SpElimOptions& options) {
  return [options](Card c) { return SpElimFilter(c, options); };
}

bool qlifilter(Effect e, Effect applying) {
  if (!applying.IsActivated() || !applying.IsActiveType(TYPE_MONSTER)) return false;
  Card owner = applying.GetOwner();
  if (owner.IsType(TYPE_LINK)) return false;
  int stars = owner.IsType(TYPE_XYZ) ? owner.GetOriginalRank() : owner.GetOriginalLevel();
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
