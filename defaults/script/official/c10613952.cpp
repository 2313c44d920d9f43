// 2 Level 5 Noble Knight monsters. If this card is Xyz Summoned: you can target up to 3 Noble Arms
// cards with different names in your Graveyard; equip them to this card. Once per turn: you can
// detach 1 material from this card, then target 1 other monster on the field; destroy it. If this
// card on the field is sent to the Graveyard: you can target 1 Level 4 or higher Noble Knight
// monster in your Graveyard; Special Summon it.
#include "families/noble_knight.h"

namespace c10613952 {

constexpr Passcode id = 10613952;

static bool level4_knight(Card c) { return noble_knight::IsKnight(c) && c.IsLevelAbove(4); }

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.filter = noble_knight::IsKnight, .level = 5, .count = 2});
  c.EnableReviveLimit();

  noble_knight::AddXyzEquip(c, id);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1))
      .Does(action::DestroyTarget(
          [](const Call& call) { return Both(LOCATION_MZONE).Except(call.Handler()); }))
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 2))
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, level4_knight)))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCondition(
          [](const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_ONFIELD); })
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_NOBLE_ARMS, SET_NOBLE_KNIGHT}};
}

}  // namespace c10613952
