// You can discard 1 other Machina monster; Special Summon this card from your hand. You can use
// this effect of this card's name only once per turn. During your opponent's turn: you can target 1
// face-up Machine monster you control; Special Summon 1 Machina monster from your Deck whose Level
// is less than or equal to that monster's and that has a different name, and if you do, destroy
// that monster. You can use this effect of this card's name only once per turn.
#include "card_script.h"

namespace c23469398 {

constexpr Passcode id = 23469398;

static bool machina(Card c) { return c.IsMonster() && c.IsSetCard(SET_MACHINA); }

static Query called(const Call& call, Card target) {
  int level = target.GetLevel();
  Passcode name = target.GetCode();
  return Own(call.tp, LOCATION_DECK)
      .Where([level, name, summonable = step::Summonable(call)](Card c) {
        return c.IsSetCard(SET_MACHINA) && c.IsLevelBelow(level) && !c.IsCode(name) &&
               summonable(c);
      });
}

static Query traded(const Call& call) {
  Call copy = call;
  return Own(call.tp, LOCATION_MZONE).Where([copy](Card c) {
    return c.IsFaceup() && c.IsRace(RACE_MACHINE) && Duel::IsExistingMatchingCard(called(copy, c));
  });
}

static bool spcon(const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); }

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return (call.chkc || step::HasRoom(call.tp)) && step::CanTarget(call, traded(call));
  }
  Group target = step::Target(call.tp, HINTMSG_TARGET, traded(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(target));
  return true;
}

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && step::SummonOne(call, called(call, tc))) Duel::Destroy(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonSelf())
      .SetCountLimit(1, id)
      .SetCost(Cost::DiscardOther(machina))
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MACHINA}};
}

}  // namespace c23469398
