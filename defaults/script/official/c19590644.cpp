// When a monster you control is destroyed by battle: Special Summon 1 monster with ATK less than or
// equal to that monster's from your hand or Deck in face-down Defense Position. You can only
// activate 1 card with this name per turn.
#include "card_script.h"

namespace c19590644 {

constexpr Passcode id = 19590644;
constexpr SummonOptions kFacedown = {.position = POS_FACEDOWN_DEFENSE};

static Query replacements(const Call& call, Card destroyed) {
  int most = destroyed.GetAttack();
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK)
      .Where([most](Card c) { return c.IsMonster() && c.IsAttackBelow(most); })
      .Where(step::Summonable(call, kFacedown));
}

// Whether an event's card was the player's monster that the battle destroyed, asked at the event:
// one that has moved on since, by an earlier link's cost say, tells of that later move.
static bool destroyed_by_battle(Card c, Player tp) {
  return c.IsReason(REASON_BATTLE) && c.IsPreviousLocation(LOCATION_MZONE) &&
         c.IsPreviousControler(tp);
}

static Filter destroyed(const Call& call) {
  return [&call](Card c) {
    return c.IsAttackAbove(0) && Duel::IsExistingMatchingCard(replacements(call, c));
  };
}

static bool target(const Call& call) {
  Group kept = step::KeptEventCards(call, call.eg);
  if (call.IsProbe()) return step::HasRoom(call.tp) && kept.IsExists(destroyed(call));
  // Kept with its field id as the card is activated: one banished from the Graveyard in answer,
  // say, is no longer the card of the event.
  step::Keep(call.e, kept.Find(destroyed(call)));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card first = step::StillKept(call.e);
  if (!first || !destroyed(call)(first)) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, replacements(call, first));
  if (monster && Duel::SpecialSummon(monster, call.tp, kFacedown) > 0) {
    Duel::ConfirmCards(call.Opponent(), monster);
  }
}

static void initial_effect(Card c) {
  Effect replace = Activation(c, EVENT_BATTLE_DESTROYED)
                       .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_SET)
                       .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
                       .SetTarget(target)
                       .SetOperation(activate)
                       .Register();
  step::KeepEventCardsFor(replace, destroyed_by_battle);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19590644
