// Monsters you control gain 100 ATK and DEF for each face-up Dragonmaid monster you control. While
// you control 2 or more face-up Dragonmaid monsters you can target 1 Dragonmaid card other than
// this card's name in your Graveyard: add it to your hand (once per turn by name). If this card is
// sent to the Graveyard: for the rest of this turn your opponent's card effects cannot target
// Dragonmaid monsters you control.
#include "card_script.h"
#include "families/dragonmaid.h"

namespace c14625090 {

constexpr Passcode id = 14625090;

static int dragonmaids(Player player) {
  return Duel::GetMatchingGroupCount(
      Own(player, LOCATION_MZONE).Where(dragonmaid::IsFaceupDragonmaid));
}

static int bonus(Effect e) { return dragonmaids(e.GetHandlerPlayer()) * 100; }

static bool thcon(const Call& call) { return dragonmaids(call.tp) >= 2; }

static bool thtg(const Call& call) {
  Query cards = Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return dragonmaid::IsDragonmaid(c) && !c.IsCode(id) && c.IsAbleToHand();
  });
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND, cards);
}

static void protect(const Call& call) {
  Card c = call.Handler();
  FieldEffect(c, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget([](Effect, Card m) { return dragonmaid::IsDragonmaid(m); })
      .SetValue(aux::tgoval)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  aux::RegisterClientHint(c, call.tp, aux::Stringid(id, 2), {.players = Side::Opponent});
}

static void initial_effect(Card c) {
  Activation(c).Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetValue(bonus)
      .Register()
      .Clone()
      .SetCode(EFFECT_UPDATE_DEFENSE)
      .Register();

  Ignition(c, LOCATION_SZONE)
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();

  ForcedTrigger(c, EVENT_TO_GRAVE).SetProperty(EFFECT_FLAG_DELAY).SetOperation(protect).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_DRAGONMAID}};
}

}  // namespace c14625090
