// 2 Level 4 monsters
// If this card is Xyz Summoned: you can Special Summon 1 Photon monster from your hand. While this
// Xyz Summoned card is on the field, your monsters with 2000 or more ATK cannot be destroyed or
// targeted by your opponent's card effects. Once per turn, during your opponent's turn: you can
// detach 1 material from this card, then target 1 of your Galaxy-Eyes dragons with the name this
// card lists, in your Graveyard or among your banished cards; Special Summon it.
#include "families/photon.h"

namespace c16643334 {

constexpr Passcode id = 16643334;

static bool xyzcon(Effect e) { return e.GetHandler().IsXyzSummoned(); }

static bool strong(Card c) { return c.IsAttackAbove(2000); }

static bool revivecon(const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); }

static bool revivetg(const Call& call) {
  Query dragons = Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED)
                      .Where([summonable = step::Summonable(call)](Card c) {
                        return c.IsCode(CARD_GALAXYEYES_P_DRAGON) && summonable(c);
                      });
  // The probe counts such a card, whether or not it could be targeted.
  if (call.IsProbe() && !call.chkc) {
    return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(dragons);
  }
  return step::TargetToSummon(call, dragons);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 4, .count = 2});
  c.EnableReviveLimit();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Summon(Yours(LOCATION_HAND, photon::Is)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCondition(xyzcon)
      .Register();

  MonstersEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_EFFECT, Side::You, strong)
      .SetCondition(xyzcon)
      .SetValue(aux::indoval)
      .Register();
  MonstersEffect(c, LOCATION_MZONE, EFFECT_CANNOT_BE_EFFECT_TARGET, Side::You, strong)
      .AddProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCondition(xyzcon)
      .SetValue(aux::tgoval)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCondition(revivecon)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(revivetg)
      .SetOperation([](const Call& call) { step::SummonTarget(call); })
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_GALAXYEYES_P_DRAGON},
          .listed_series = {SET_PHOTON}};
}

}  // namespace c16643334
