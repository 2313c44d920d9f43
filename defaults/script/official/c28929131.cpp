// Cannot be Special Summoned from the Deck. If you control no monsters, you can Normal Summon this
// card without Tributing. Cannot be destroyed by battle or card effects. You take no battle damage
// from battles involving this card. At the end of the Battle Phase, if this card battled: shuffle
// all Spells and Traps your opponent controls into the Deck. If this card is sent from the field to
// the Graveyard: you can draw 1 card. Once per turn, during your Standby Phase: shuffle this card
// into the Deck.
#include "card_script.h"

namespace c28929131 {

constexpr Passcode id = 28929131;

static bool no_monsters(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) == 0;
}

static Query spells_and_traps(const Call& call) {
  return Opposing(call.tp, LOCATION_ONFIELD).Where([](Card c) {
    return c.IsSpellTrap() && c.IsAbleToDeck();
  });
}

static bool tdcon(const Call& call) { return call.Handler().GetBattledGroupCount() > 0; }

static bool tdtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(Duel::GetMatchingGroup(spells_and_traps(call))));
  return true;
}

static void tdop(const Call& call) {
  Group cards = Duel::GetMatchingGroup(spells_and_traps(call));
  if (!cards.empty()) Duel::SendtoDeck(cards, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static bool drcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_ONFIELD); }

static bool drtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.tp, 1);
  return step::AimAtPlayer(CATEGORY_DRAW, call.tp, 1);
}

static void drop(const Call&) { step::DrawTargetPlayer(); }

static bool retcon(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

static bool rettg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::DeclareSelf(call, CATEGORY_TODECK, PLAYER_0);
}

static void retop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c) Duel::SendtoDeck(c, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .WhileIn(LOCATION_DECK)
      .Register();

  NoTributeProcedure(c, no_monsters)
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .Register();

  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE)
      .WhileIn(LOCATION_MZONE)
      .SetValue(1)
      .RegisterWithClones({EFFECT_INDESTRUCTABLE_EFFECT, EFFECT_AVOID_BATTLE_DAMAGE});

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_BATTLE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK)
      .SetCountLimit(1)
      .SetCondition(tdcon)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1)
      .SetCondition(drcon)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 3))
      .SetCategory(CATEGORY_TODECK)
      .SetCountLimit(1)
      .SetCondition(retcon)
      .SetTarget(rettg)
      .SetOperation(retop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28929131
