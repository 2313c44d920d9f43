// Special Summon 1 Salamangreat monster from your hand with its effects negated, then immediately
// after this effect resolves, Link Summon 1 Salamangreat Link monster using that monster as
// material; that Link monster cannot attack or activate its effects this turn. You can only
// activate 1 card of this name per turn. You can banish this card from your Graveyard, then target
// 1 Salamangreat Link monster in your Graveyard; shuffle it into the Extra Deck.
#include "families/salamangreat.h"

namespace c28534130 {

// The activated effect chains two summons: a hand monster arrives with its effects negated, then
// serves as required material for a Link monster. One nested search, hand over links_with, decides
// both whether the card can be activated and which hand monsters may be chosen. The limits on the
// Link monster come from a watcher placed on it before its summon. The Graveyard effect shares no
// state with this.
constexpr Passcode id = 28534130;

static Group materials(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsCanBeLinkMaterial();
  }));
}

// Link monsters that could be summoned with the given monster as required material, as if it
// already stood on the field. The pool is a clone, so testing one hand card leaves nothing behind
// for the next.
static Query links_with(Player tp, Card monster, const Group& field) {
  MaterialOptions options = {.required = Group(monster), .pool = field.Clone().AddCard(monster)};
  return Own(tp, LOCATION_EXTRA).Where([options](Card c) {
    return salamangreat::IsLink(c) && c.IsLinkSummonable(options);
  });
}

static Query hand(const Call& call, const Group& field) {
  return Own(call.tp, LOCATION_HAND)
      .Where([summonable = step::Summonable(call), tp = call.tp, field](Card c) {
        return salamangreat::IsMonster(c) && summonable(c) &&
               Duel::IsExistingMatchingCard(links_with(tp, c, field));
      });
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) && Duel::IsPlayerCanSpecialSummonCount(call.tp, 2) &&
           Duel::IsExistingMatchingCard(hand(call, materials(call.tp)));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(2, PLAYER_0, LOCATION_HAND | LOCATION_EXTRA));
  return true;
}

// Runs when the Link monster is summoned: the handler is that monster, the owner the card that set
// the watcher. The final reset removes the watcher, so a later summon doesn't apply the limits
// again.
static void restrict_link(const Call& call) {
  Card link = call.e.GetHandler();
  Card source = call.e.GetOwner();
  SingleEffect(source, EFFECT_CANNOT_ATTACK)
      .SetDescription(aux::SystemString(3206))
      .SetProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(link);
  SingleEffect(source, EFFECT_CANNOT_TRIGGER)
      .SetDescription(aux::SystemString(3302))
      .SetProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(link);
  call.e.Reset();
}

static void activate(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  // Taken before the summon, so the group lacks the new monster; links_with adds it.
  Group field = materials(call.tp);
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, hand(call, field));
  if (!monster || !Duel::SpecialSummonStep(monster, call.tp)) return;
  // Applied between the summon step and its completion, so the negation is in place before the
  // summon counts as done.
  step::NegateMonster(call.Handler(), monster, RESET_EVENT | RESETS_STANDARD);
  Duel::SpecialSummonComplete();
  Group links = Duel::GetMatchingGroup(links_with(call.tp, monster, field));
  if (links.empty()) return;
  Card link = step::SelectOne(call.tp, HINTMSG_SPSUMMON, links);
  // Registered before the summon so that it is there to see it succeed. RESET_TOFIELD is left out
  // of the resets because the move from the Extra Deck to the field would otherwise remove the
  // watcher.
  Watcher(call.Handler(), EVENT_SPSUMMON_SUCCESS)
      .SetOperation(restrict_link)
      .SetReset(RESET_EVENT | (RESETS_STANDARD & ~RESET_TOFIELD))
      .RegisterOn(link);
  Duel::LinkSummon(call.tp, link, {.required = Group(monster)});
}

static Query returned(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return salamangreat::Is(c) && c.IsType(TYPE_LINK) && c.IsAbleToExtra();
  });
}

static bool tdtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_TODECK, HINTMSG_TODECK, returned(call), 1, 1,
                                call.tp);
}

static void tdop(const Call& call) {
  // A Link monster sent to the Deck goes to the Extra Deck.
  if (Card tc = step::RelatedTarget(call)) Duel::SendtoDeck(tc, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(Cost::SelfBanish)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SALAMANGREAT}};
}

}  // namespace c28534130
