// If this card is Normal Summoned: you can add 1 47840168 from your Deck to your hand. While you
// control no monsters, you can Special Summon this card from your Graveyard, but banish it when it
// leaves the field. An Xyz monster made with this card and only WATER monsters as its material
// cannot be destroyed by battle. Each once per turn.
#include "card_script.h"
#include "families/graveyard_revivers.h"

namespace c11845050 {

constexpr Passcode id = 11845050;
constexpr Passcode kSearched = 47840168;

static bool is_prey(Card card) { return card.IsCode(kSearched); }

static bool spcon(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) == 0;
}

static bool matcon(const Call& call) {
  Card xyz = call.Handler().GetReasonCard();
  return call.r == REASON_XYZ &&
         !xyz.GetMaterial().IsExists([](Card c) { return !c.IsAttribute(ATTRIBUTE_WATER); });
}

static void matop(const Call& call) {
  Card xyz = call.Handler().GetReasonCard();
  Effect shield = SingleEffect(xyz, EFFECT_INDESTRUCTABLE_BATTLE)
                      .SetDescription(aux::SystemString(3000))
                      .SetProperty(EFFECT_FLAG_CLIENT_HINT)
                      .SetValue(1)
                      .SetReset(RESET_EVENT | RESETS_STANDARD);
  xyz.RegisterEffect(shield, /*forced=*/true);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .Does(action::Search(Yours(LOCATION_DECK, is_prey), action::Chosen::kForNoPlayer))
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .Does(graveyard_revivers::ReviveBanishedOnLeaving({.asks_room_again = true}))
      .Register();

  Watcher(c, EVENT_BE_MATERIAL)
      .SetProperty(EFFECT_FLAG_EVENT_PLAYER)
      .SetCountLimit(1, {id, 2})
      .SetCondition(matcon)
      .SetOperation(matop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kSearched}}; }

}  // namespace c11845050
