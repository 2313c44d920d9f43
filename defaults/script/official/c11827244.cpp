// Fusion Summon 1 Spellcaster by banishing its materials from your field or Graveyard. You can
// activate only one card of this name per turn.
#include "card_script.h"

namespace c11827244 {

constexpr Passcode id = 11827244;

static bool fusfilter(Card c) { return c.IsRace(RACE_SPELLCASTER); }

static Group graveyard_materials(const Call& call) {
  if (Duel::IsPlayerAffectedByEffect(call.tp, CARD_SPIRIT_ELIMINATION)) return {};
  return Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_GRAVE).Where(Fusion::IsMonsterFilter(&Card::IsAbleToRemove)));
}

static void declare(const Call& call) {
  Duel::SetOperationInfo(CATEGORY_REMOVE, CardsFrom(0, call.tp, LOCATION_MZONE | LOCATION_GRAVE));
}

static void initial_effect(Card c) {
  Fusion::CreateSummonEff(c, {.fusfilter = fusfilter,
                              .matfilter = Fusion::OnFieldMat(&Card::IsAbleToRemove),
                              .extrafil = graveyard_materials,
                              .extraop = Fusion::BanishMaterial,
                              .extratg = declare})
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11827244
