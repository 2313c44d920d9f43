// Once per turn, while you control a face-up King's Sarcophagus: you can Special Summon this card
// from your Graveyard. Gains 1200 ATK and DEF for each face-up Horus monster you control. If a card
// you control leaves the field by your opponent's card effect: you can draw 1 card for each
// different name among the monsters in your Main Monster Zones. You can use this effect of this
// card's name only once per turn.
#include "card_script.h"

namespace c11335209 {

constexpr Passcode id = 11335209;

// A Necro Valley effect that this card holds keeps it in the Graveyard.
static bool unguarded(Effect e, Card c) {
  for (Effect guard : c.GetCardEffect(EFFECT_NECRO_VALLEY)) {
    Callback keeps = guard.GetOperation();
    if (!keeps || keeps(e, c)) return false;
  }
  return true;
}

static bool sarcophagus(Card c) { return c.IsFaceup() && c.IsCode(CARD_KING_SARCOPHAGUS); }

static bool spcon(const Call& call) {
  return unguarded(call.e, call.c) &&
         Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Where(sarcophagus));
}

static bool horus_monster(Card c) { return c.IsFaceup() && c.IsSetCard(SET_HORUS); }

static int statval(Effect, Card c) {
  return 1200 *
         Duel::GetMatchingGroupCount(Own(c.GetControler(), LOCATION_MZONE).Where(horus_monster));
}

static bool drcon(const Call& call) {
  return call.eg.IsExists([&call](Card c) {
    return c.IsPreviousLocation(LOCATION_ONFIELD) && c.IsPreviousControler(call.tp) &&
           c.IsReason(REASON_EFFECT) && c.GetReasonPlayer() == call.Opponent();
  });
}

static int draws(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_MMZONE).Where(&Card::IsFaceup))
      .GetClassCount(&Card::GetCode);
}

static bool drtg(const Call& call) {
  int count = draws(call.tp);
  if (call.IsProbe()) return count > 0 && Duel::IsPlayerCanDraw(call.tp, count);
  Duel::SetTargetPlayer(call.tp);
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, count));
  return true;
}

static void drop(const Call& call) {
  Player player = Duel::GetChainInfo().target_player;
  int count = draws(call.tp);
  if (count > 0) Duel::Draw(player, count, REASON_EFFECT);
}

static void initial_effect(Card c) {
  FreeProcedure(c, LOCATION_GRAVE, spcon)
      .RemoveProperty(EFFECT_FLAG_UNCOPYABLE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetValue(statval)
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});

  OptionalTrigger(c, LOCATION_MZONE, EVENT_LEAVE_FIELD)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_DELAY, EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetCountLimit(1, {id, 1})
      .SetCondition(drcon)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_KING_SARCOPHAGUS},
          .listed_series = {SET_HORUS}};
}

}  // namespace c11335209
