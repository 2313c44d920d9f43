// Cannot be summoned unless you control the card that it names. Send 1 of your cards equipped to
// this card to the Graveyard, then target 1 monster the opponent controls: destroy it.
#include "card_script.h"

namespace c10755153 {

constexpr Passcode id = 10755153;
constexpr Passcode kRequired = 95638658;

static bool cfilter(Card c) { return c.IsFaceup() && c.IsCode(kRequired); }

static bool lacks_required(Effect e) {
  return !Duel::IsExistingMatchingCard(Own(e.GetHandlerPlayer(), LOCATION_ONFIELD).Where(cfilter));
}

static Query equips(const Call& call) {
  return Own(call.tp, LOCATION_SZONE).Where([holder = call.Handler()](Card c) {
    return c.IsFaceup() && c.GetEquipTarget() == holder;
  });
}

static void initial_effect(Card c) {
  for (EffectCode code :
       {EFFECT_CANNOT_SUMMON, EFFECT_CANNOT_FLIP_SUMMON, EFFECT_SPSUMMON_CONDITION}) {
    SingleEffect(c, code)
        .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
        .SetCondition(lacks_required)
        .Register();
  }

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(Cost::ToGrave(equips))
      .Does(action::DestroyTarget(Theirs(LOCATION_MZONE)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kRequired}}; }

}  // namespace c10755153
