// If this card is Normal or Special Summoned: you can add 1 Level 4 or lower Salamangreat monster,
// except a card of this name, from your Deck to your hand. For the rest of this turn you cannot
// Special Summon monsters, except FIRE monsters. You can only use this effect of this card's name
// once per turn. At the start of the Damage Step, if your Cyberse monster battles: you can banish
// this card from your Graveyard; destroy that monster of yours. You can only use this effect of
// this card's name once per turn.
#include "families/salamangreat.h"

namespace c11962031 {

constexpr Passcode id = 11962031;

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return salamangreat::IsMonster(c) && c.IsLevelBelow(4) && !c.IsCode(id) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, searched(call), PLAYER_0);
}

static void thop(const Call& call) {
  step::AddToHand(call.tp, searched(call));
  salamangreat::LockToFire(call, aux::Stringid(id, 2));
}

static bool descon(const Call& call) {
  Card monster = Duel::GetBattleMonster(call.tp);
  return monster && monster.IsFaceup() && monster.IsRace(RACE_CYBERSE);
}

static bool destg(const Call& call) {
  if (call.IsProbe()) return true;
  Card monster = Duel::GetBattleMonster(call.tp);
  call.e.SetLabelObject(monster);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(monster, call.tp));
  return true;
}

static void desop(const Call& call) {
  Card monster = call.e.GetLabelObject<Card>();
  if (monster && monster.IsRelateToBattle() && monster.IsControler(call.tp)) {
    Duel::Destroy(monster, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(thtg)
      .SetOperation(thop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_BATTLE_START)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(descon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_SALAMANGREAT}};
}

}  // namespace c11962031
