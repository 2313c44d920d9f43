// When you Special Summon a Level 7 monster: send 2 cards with this card's name from your hand or
// Deck to the Graveyard, then target that monster; Special Summon 2 monsters with its name from
// your Deck, and take damage equal to their combined original ATK. After you Special Summon from
// the Extra Deck this turn, you cannot Special Summon from the Extra Deck for the rest of it.
#include "card_script.h"

namespace c23812568 {

constexpr Passcode id = 23812568;

static bool condition(const Call& call) {
  Player tp = call.tp;
  return call.eg.IsExists(
      [tp](Card c) { return c.IsFaceup() && c.IsLevel(7) && c.IsControler(tp); });
}

static Query fellows(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK)
      .Where([](Card c) { return c.IsCode(id); })
      .Except(call.Handler());
}

static Query namesakes(const Call& call, Passcode code) {
  return Own(call.tp, LOCATION_DECK)
      .Where([code](Card c) { return c.IsCode(code); })
      .Where(step::Summonable(call));
}

// A summoned monster that has left the field since its summon, even to come back, is no longer the
// summoned monster.
static Query valid(const Call& call) {
  Group eg = step::KeptEventCards(call, call.eg);
  return Own(call.tp, LOCATION_MZONE).Where([call, eg](Card c) {
    return eg.IsContains(c) && c.IsLevel(7) && c.IsFaceup() &&
           Duel::IsExistingMatchingCard(namesakes(call, c.GetCode()), 2);
  });
}

static bool target(const Call& call) {
  if (call.chkc) return valid(call).Matches(call.chkc);
  if (call.IsProbe()) {
    return !step::IsOneAtATime(call.tp) && step::HasRoom(call.tp, 2) &&
           Duel::IsExistingTarget(valid(call));
  }
  step::Target(call.tp, HINTMSG_TARGET, valid(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(2, call.tp, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_DAMAGE, {.count = 1, .player = call.tp, .param = 0});
  return true;
}

static bool from_extra(const Call& call) {
  Player tp = call.tp;
  return call.eg.IsExists(
      [tp](Card c) { return c.IsSummonPlayer(tp) && c.IsSummonLocation(LOCATION_EXTRA); });
}

static void lock_extra(const Call& call) {
  PlayerEffect(call.Handler(), EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .SetDescription(aux::Stringid(id, 1))
      .AddProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetTarget([](Effect, Card c) { return c.IsLocation(LOCATION_EXTRA); })
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void activate(const Call& call) {
  if (call.e.IsHasType(EFFECT_TYPE_ACTIVATE)) {
    DuelWatcher(call.Handler(), EVENT_SPSUMMON_SUCCESS)
        .SetCondition(from_extra)
        .SetOperation(lock_extra)
        .SetReset(RESET_PHASE | PHASE_END)
        .RegisterFor(call.tp);
  }
  if (step::IsOneAtATime(call.tp) || !step::HasRoom(call.tp, 2)) return;
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Group chosen = step::Select(call.tp, HINTMSG_SPSUMMON, namesakes(call, tc.GetCode()), 2);
  if (chosen.empty() || Duel::SpecialSummon(chosen, call.tp) == 0) return;
  int damage = Duel::GetOperatedGroup().GetSum(&Card::GetBaseAttack);
  if (damage > 0) Duel::Damage(call.tp, damage, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Effect twins = Activation(c, EVENT_SPSUMMON_SUCCESS)
                     .SetDescription(aux::Stringid(id, 0))
                     .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_DAMAGE)
                     .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
                     .SetCondition(condition)
                     .SetCost(Cost::ToGrave(fellows, 2))
                     .SetTarget(target)
                     .SetOperation(activate)
                     .Register();
  step::KeepEventCardsFor(twins, [](Card, Player) { return true; });
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c23812568
