// CARD_DARK_MAGICIAN + CARD_FLAME_SWORDSMAN. You take no battle damage from battles involving this
// card. If this card is destroyed by battle and sent to the Graveyard: Special Summon 1 card of the
// listed name from your hand or Deck, ignoring its summoning conditions.
#include "card_script.h"

namespace c13722870 {

constexpr Passcode id = 13722870;
constexpr Passcode kSuccessor = 49217579;
constexpr SummonOptions kIgnoringConditions = {.ignore_conditions = true};

static bool spcon(const Call& call) { return call.Handler().IsLocation(LOCATION_GRAVE); }

static bool sptg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Query successors = Own(call.tp, LOCATION_HAND | LOCATION_DECK).Where([](Card c) {
    return c.IsCode(kSuccessor);
  });
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON,
                                 successors.Where(step::Summonable(call, kIgnoringConditions)));
  if (monster && Duel::SpecialSummon(monster, call.tp, kIgnoringConditions) > 0)
    monster.CompleteProcedure();
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {CARD_DARK_MAGICIAN, CARD_FLAME_SWORDSMAN}, {.substitutes = true});

  SingleEffect(c, EFFECT_AVOID_BATTLE_DAMAGE).SetValue(1).Register();

  ForcedTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_DARK_MAGICIAN, CARD_FLAME_SWORDSMAN, kSuccessor},
          .material_setcode = {SET_DARK_MAGICIAN}};
}

}  // namespace c13722870
