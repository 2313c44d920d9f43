// A Red Dragon Archfiend Synchro Summoned using this card as material cannot be destroyed by
// battle. If you control no monsters, or only face-up DARK Synchro Monsters: you can Special Summon
// this card from your hand. If this card is Special Summoned: you can add 1 Resonator monster from
// your Deck to your hand; for the rest of this turn, you cannot Special Summon from the Extra Deck,
// except DARK Synchro Monsters. You can use each effect of this card's name once per turn.
#include "families/resonator.h"

namespace c19434243 {

constexpr Passcode id = 19434243;

static bool indcon(const Call& call) {
  return resonator::UsedForSynchro(call) &&
         call.Handler().GetReasonCard().IsCode(CARD_RED_DRAGON_ARCHFIEND);
}

static void indop(const Call& call) {
  Card c = call.Handler();
  step::Give(c, c.GetReasonCard(), EFFECT_INDESTRUCTABLE_BATTLE, 1, RESET_EVENT | RESETS_STANDARD,
             EFFECT_FLAG_CLIENT_HINT)
      .SetDescription(aux::SystemString(3000));
}

static bool dark_synchro(Card m) {
  return m.IsFaceup() && m.IsAttribute(ATTRIBUTE_DARK) && m.IsSynchroMonster();
}

static bool spcon(const Call& call) {
  return !Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_MZONE).Where([](Card m) { return !dark_synchro(m); }));
}

static void thop(const Call& call) {
  step::AddToHand(call.tp, Own(call.tp, LOCATION_DECK).Where([](Card m) {
    return resonator::IsMonster(m) && m.IsAbleToHand();
  }));
  step::LockExtraDeckExcept(call, {.type = TYPE_SYNCHRO, .attribute = ATTRIBUTE_DARK},
                            aux::Stringid(id, 2));
}

static void initial_effect(Card c) {
  Watcher(c, EVENT_BE_MATERIAL)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCondition(indcon)
      .SetOperation(indop)
      .Register();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, {id, 0})
      .SetCondition(spcon)
      .Does(action::SummonSelf({}, action::Declared::kActivatingPlayer))
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Search(Yours(LOCATION_DECK, resonator::IsMonster)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_RED_DRAGON_ARCHFIEND},
          .listed_series = {SET_RESONATOR}};
}

}  // namespace c19434243
