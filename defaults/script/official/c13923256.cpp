// You can target 1 face-up Continuous card you control; send it to the Graveyard, and if you do,
// add 1 Ancient Warriors Spell or Trap of another name from your Graveyard to your hand. When
// another Ancient Warriors monster you control activates its effect: you can target 1 Spell or
// Trap the opponent controls; destroy it. Each once per turn.
#include "families/ancient_warriors.h"

namespace c13923256 {

constexpr Passcode id = 13923256;

static Query returnable(Player tp, Passcode other_than) {
  return Own(tp, LOCATION_GRAVE).Where([other_than](Card c) {
    return ancient_warriors::IsMember(c) && c.IsSpellTrap() && c.IsAbleToHand() &&
           !c.IsCode(other_than);
  });
}

static bool tgtg(const Call& call) {
  Query continuous = Own(call.tp, LOCATION_ONFIELD).Where([tp = call.tp](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_CONTINUOUS) && c.IsAbleToGrave() &&
           Duel::IsExistingMatchingCard(returnable(tp, c.GetCode()));
  });
  if (call.IsProbe()) return step::CanTarget(call, continuous);
  Group tc = step::Target(call.tp, HINTMSG_TOGRAVE, continuous);
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, TheCards(tc));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_GRAVE));
  return true;
}

static void tgop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SendtoGrave(tc, REASON_EFFECT) == 0 || !tc.IsLocation(LOCATION_GRAVE)) return;
  step::AddToHand(call.tp,
                  step::Select(call.tp, HINTMSG_RTOHAND, returnable(call.tp, tc.GetCode())));
}

static bool descon(const Call& call) {
  Card rc = call.re.GetHandler();
  return call.re.IsMonsterEffect() && rc != call.Handler() && ancient_warriors::IsMember(rc) &&
         rc.IsControler(call.tp);
}

static bool destg(const Call& call) {
  Query cards = Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsSpellTrap);
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, cards);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ANCIENT_WARRIORS}};
}

}  // namespace c13923256
