// The fallen dragon + 1 Effect monster Special Summoned this turn. Once per turn: you can move this
// card to another of your Main Monster Zones, then you can destroy the other face-up cards in its
// new column. If this card is sent to the Graveyard: during the End Phase of this turn, you can add
// 1 Springans monster or the fallen dragon from your Deck to your hand, or Special Summon it
// instead. You can use this effect of this card's name only once per turn.
#include "families/springans.h"

namespace c1906812 {

constexpr Passcode id = 1906812;

static bool fresh_effect_monster(Card c, const AsMaterial& as) {
  return c.IsLocation(LOCATION_MZONE) && c.IsType(TYPE_EFFECT, as) &&
         c.IsStatus(STATUS_SPSUMMON_TURN);
}

static bool mvtg(const Call& call) {
  if (call.IsProbe()) return step::HasRoom(call.tp);
  Duel::SetPossibleOperationInfo(CATEGORY_DESTROY, CardsFrom(1, PLAYER_0, LOCATION_ONFIELD));
  return true;
}

static void mvop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || c.IsControler(call.Opponent())) return;
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_TOZONE);
  Zones zone = Duel::SelectDisableField(call.tp, 1, LOCATION_MZONE, LOCATION_NONE);
  if (zone == 0) return;
  Duel::MoveSequence(c, std::countr_zero(zone));
  Group column = c.GetColumnGroup().Filter(&Card::IsFaceup);
  if (column.empty() || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) return;
  Duel::BreakEffect();
  Duel::Destroy(column, REASON_EFFECT);
}

static Query candidates(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([able = step::AbleToHandOrSummon(call)](Card c) {
    return c.IsMonster() && (springans::Is(c) || c.IsCode(CARD_ALBAZ)) && able(c);
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(candidates(call));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_ATOHAND, candidates(call));
  if (card) step::ToHandOrSummon(call, card, aux::Stringid(id, 3));
}

// The End Phase search exists only in the turn this card reached the Graveyard.
static void arm(const Call& call) {
  OptionalTrigger(call.Handler(), LOCATION_GRAVE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id)
      .SetTarget(thtg)
      .SetOperation(thop)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .Register();
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {CARD_ALBAZ, fresh_effect_monster});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetCountLimit(1)
      .SetTarget(mvtg)
      .SetOperation(mvop)
      .Register();

  Watcher(c, EVENT_TO_GRAVE).SetProperty(EFFECT_FLAG_CANNOT_DISABLE).SetOperation(arm).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_ALBAZ},
          .listed_series = {SET_SPRINGANS}};
}

}  // namespace c1906812
