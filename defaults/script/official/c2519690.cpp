// 1 "Gaia the Fierce Knight" monster + 1 Dragon. This card's name becomes the champion's while it
// is in the Monster Zone. If this card is Special Summoned: you can add 1 card named in its text
// from your Deck or Graveyard to your hand. When this card declares an attack: you can change the
// position of the opponent's monster it attacks.
#include "families/gaia_the_fierce_knight.h"

namespace c2519690 {

constexpr Passcode id = 2519690;
constexpr Passcode kFetched = 49328340;

static bool IsFetched(Card c) { return c.IsCode(kFetched); }

// Both this card and the monster it attacks only while still in the battle: either back on the
// field after it left is a new card outside it, though the battle still names it.
static bool postg(const Call& call) {
  Card tc = Duel::GetAttackTarget();
  if (call.IsProbe()) {
    return call.Handler().IsRelateToBattle() && tc && tc.IsRelateToBattle() &&
           tc.IsControler(call.Opponent()) && tc.IsCanChangePosition();
  }
  return step::Declare(call, CATEGORY_POSITION, TheCards(tc));
}

static void posop(const Call& call) {
  Card tc = Duel::GetAttackTarget();
  if (!call.Handler().IsRelateToBattle() || !tc || !tc.IsRelateToBattle()) return;
  step::ChangeBattlePosition(tc);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(
      c, {material::OfArchetype(SET_GAIA_THE_FIERCE_KNIGHT), material::OfRace(RACE_DRAGON)});
  gaia_the_fierce_knight::ChampionName(c);

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY)
      .Does(gaia_the_fierce_knight::Search(LOCATION_GRAVE | LOCATION_DECK, IsFetched))
      .Register();

  OptionalTrigger(c, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_POSITION)
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kFetched},
          .listed_series = {SET_GAIA_THE_FIERCE_KNIGHT},
          .material_setcode = {SET_GAIA_THE_FIERCE_KNIGHT}};
}

}  // namespace c2519690
