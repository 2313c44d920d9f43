// Once per turn by name, when you would banish an S-Force card from your hand to activate the
// effect of an S-Force monster you control, you can send 1 S-Force card with another name from your
// Deck to the Graveyard instead. Once per turn by name, if a card is banished: you can target 1
// card your opponent controls or has in the Graveyard; banish it, then you can move an S-Force
// monster you control to another of your Main Monster Zones.
#include "families/s_force.h"

namespace c11642993 {

constexpr Passcode id = 11642993;

static Query replacements(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return s_force::Is(c) && !c.IsCode(id) && c.IsAbleToGraveAsCost();
  });
}

static Query allowed(Effect e, const Call& cost) {
  return replacements(cost.tp).Where(
      [e, cost](Card c) { return Cost::AllowsSpending(e, cost, c); });
}

static bool replacecon(Effect e) {
  return Duel::IsExistingMatchingCard(replacements(e.GetHandlerPlayer()));
}

// The effect was activated by its player from a face-up S-Force monster in the Monster Zone.
static bool activated_by_sforce(Player tp) {
  LinkInfo link = Duel::GetChainInfo(0);
  if (!link) return false;
  const CardSnapshot& card = link.triggering;
  bool sforce = std::ranges::any_of(card.setcodes,
                                    [](Archetype code) { return BelongsTo(code, SET_S_FORCE); });
  return card.controler == tp && (card.all_locations() & LOCATION_MZONE) &&
         (card.position & POS_FACEUP) && sforce;
}

static bool replaceval(Effect e, const Call& cost) {
  if (cost.IsProbe()) {
    Card user = cost.e.GetHandler();
    if (!user.IsFaceup() || !user.IsControler(cost.tp) || !user.IsLocation(LOCATION_MZONE) ||
        !s_force::Is(user)) {
      return false;
    }
  } else if (!activated_by_sforce(cost.tp)) {
    return false;
  }
  return Duel::IsExistingMatchingCard(allowed(e, cost));
}

static void replaceop(Effect e, const Call& cost) {
  Card card = step::SelectOne(cost.tp, HINTMSG_TOGRAVE, allowed(e, cost));
  if (card) Duel::SendtoGrave(card, REASON_COST);
}

static bool rmcon(const Call& call) {
  return call.eg.IsExists([](Card c) { return c.IsLocation(LOCATION_REMOVED); });
}

static bool rmtg(const Call& call) {
  Query cards = Opposing(call.tp, LOCATION_ONFIELD | LOCATION_GRAVE).Where(&Card::IsAbleToRemove);
  return step::TargetAndDeclareForPlayer(call, CATEGORY_REMOVE, HINTMSG_REMOVE, cards);
}

static void rmop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::Remove(tc, POS_FACEUP, REASON_EFFECT) == 0) return;
  if (!tc.IsLocation(LOCATION_REMOVED) || !step::HasRoom(call.tp)) return;
  Group monsters =
      Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE).Where(s_force::IsFaceupMonster));
  if (monsters.empty() || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) return;
  Card moved = step::SelectOne(call.tp, aux::Stringid(id, 3), monsters);
  if (!moved) return;
  Duel::HintSelection(moved);
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_TOZONE);
  Zones zone = Duel::SelectDisableField(call.tp, 1, LOCATION_MZONE, LOCATION_NONE, 0);
  Duel::BreakEffect();
  if (moved.IsImmuneToEffect(call.e)) return;
  Duel::MoveSequence(moved, std::countr_zero(zone));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .Register();

  PlayerEffect(c, LOCATION_SZONE, EFFECT_COST_REPLACE, Side::You)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, {id, 0})
      .SetCondition(replacecon)
      .SetValue(replaceval)
      .SetOperation(replaceop)
      .Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_REMOVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(rmcon)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_S_FORCE}};
}

}  // namespace c11642993
