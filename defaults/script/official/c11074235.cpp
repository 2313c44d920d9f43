// If a Spell or Trap of yours on the field is sent to the Graveyard or banished by your opponent's
// card effect: you can Special Summon this card from your hand or Graveyard, but banish it when it
// leaves the field, then you can Set 1 Spell or Trap, other than a Field Spell, from your Graveyard
// or your banishment. You can only use this effect once per turn.
#include "families/moved_card_summons.h"

namespace c11074235 {

constexpr Passcode id = 11074235;

static bool filter(Card moved, Player tp) {
  return (moved.GetPreviousTypeOnField() & (TYPE_SPELL | TYPE_TRAP)) &&
         moved_card_summons::WasYours(moved, tp, LOCATION_ONFIELD) &&
         moved.IsReason(REASON_EFFECT) && moved.GetReasonPlayer() == tp.Opponent();
}

static bool setfilter(Card c) {
  return c.IsSpellTrap() && !c.IsType(TYPE_FIELD) &&
         (c.IsLocation(LOCATION_GRAVE) || c.IsFaceup()) && c.IsSSetable();
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SpecialSummon(c, call.tp) == 0) return;
  step::BanishOnLeaving(c, c);
  Query sets =
      step::GraveGuarded(call, Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED)).Where(setfilter);
  if (!Duel::IsExistingMatchingCard(sets) || !step::AskFollowUp(call.tp, aux::Stringid(id, 1))) {
    return;
  }
  if (Card card = step::SelectOne(call.tp, HINTMSG_SET, sets)) Duel::SSet(call.tp, card);
}

static void initial_effect(Card c) {
  moved_card_summons::SummonOnMove(c, id, LOCATION_HAND | LOCATION_GRAVE, EVENT_TO_GRAVE, filter)
      .AddCategory(CATEGORY_SET)
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetOperation(spop)
      .RegisterWithClones({EVENT_REMOVE});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11074235
