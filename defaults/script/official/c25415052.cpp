// Ritual Spirit. Must be Ritual Summoned. If Ritual Summoned: you can shuffle up to 3 of the
// opponent's Spells and Traps into the Deck, then you can Special Summon 1 Level 4 or lower Spirit
// monster from the Deck, ignoring its summoning conditions. In the End Phase of the turn it was
// Special Summoned: return it to the hand, and Special Summon 2 tokens.
#include "card_script.h"

namespace c25415052 {

constexpr Passcode id = 25415052;
constexpr Passcode kRitualSpell = 73055622;
constexpr MonsterData kToken = {.code = TOKEN_SHINOBIRD,
                                .attack = 1500,
                                .defense = 1500,
                                .level = 4,
                                .race = RACE_WINGEDBEAST,
                                .attribute = ATTRIBUTE_WIND};
// The deck filter and the summon in tdop share these options, so a Spirit monster whose own
// conditions forbid a Special Summon is both offered and accepted.
constexpr SummonOptions kIgnoringConditions = {.ignore_conditions = true};

// The zones are counted as if this card had already left. With it on the field and one other zone
// free, the count is 2 and both tokens fit. The Blue-Eyes Spirit check is needed because the two
// tokens arrive together.
static bool tokens_can_follow(const Call& call) {
  return Duel::GetMZoneCount(call.tp, call.Handler()) > 1 &&
         !Duel::IsPlayerAffectedByEffect(call.tp, CARD_BLUEEYES_SPIRIT) &&
         Duel::IsPlayerCanSpecialSummonMonster(call.tp, kToken);
}

static bool declare_tokens(const Call& call) {
  Duel::SetOperationInfo(CATEGORY_TOKEN, {.count = 2});
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, {.count = 2, .player = call.tp});
}

// The forced return passes its probe without asking about tokens, so a full field does not keep
// this card from going back to the hand; retop decides about the tokens later.
static bool mandatory_rettg(const Call& call) {
  if (call.IsProbe()) return true;
  Spirit::MandatoryReturnTarget(call);
  return declare_tokens(call);
}

// Unlike the forced version, this one can be activated only if both tokens could be summoned at
// that moment.
static bool optional_rettg(const Call& call) {
  if (call.IsProbe()) return Spirit::OptionalReturnTarget(call) && tokens_can_follow(call);
  Spirit::OptionalReturnTarget(call);
  return declare_tokens(call);
}

static void retop(const Call& call) {
  Card c = step::RelatedSelf(call);
  // The card may end up somewhere other than the hand, and then no tokens follow. Zones and summon
  // limits are asked about again, since they may have changed since activation.
  if (c && Duel::SendtoHand(c, REASON_EFFECT) > 0 && c.IsLocation(LOCATION_HAND) &&
      tokens_can_follow(call)) {
    step::MakeTokens(call.tp, TOKEN_SHINOBIRD, 2);
  }
}

// The trigger listens for any Special Summon of this card; this narrows it to a Ritual Summon.
static bool tdcon(Effect e) { return e.GetHandler().IsRitualSummoned(); }

static Query spells_and_traps(Player tp) {
  return Opposing(tp, LOCATION_ONFIELD).Where(&Card::IsSpellTrap).Where(&Card::IsAbleToDeck);
}

static bool tdtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(spells_and_traps(call.tp));
  // One card is the least that can be returned. The actual one to three are chosen in tdop,
  // without targeting.
  Duel::SetOperationInfo(CATEGORY_TODECK, {.count = 1});
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static bool in_deck(Card c) { return c.IsLocation(LOCATION_DECK); }

static bool spfilter(Card c) { return c.IsType(TYPE_SPIRIT) && c.IsLevelBelow(4); }

static void tdop(const Call& call) {
  Group chosen = step::Select(call.tp, HINTMSG_TODECK, spells_and_traps(call.tp), 1, 3);
  if (Duel::SendtoDeck(chosen, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0) return;
  // One chosen card in the Main Deck is enough: if three are returned and two end up elsewhere,
  // the summon is still offered. The operated group has to be read before another operation
  // replaces it.
  if (!Duel::GetOperatedGroup().IsExists(in_deck) || !step::HasRoom(call.tp)) return;
  Group spirits = Duel::GetMatchingGroup(Own(call.tp, LOCATION_DECK)
                                             .Where(spfilter)
                                             .Where(step::Summonable(call, kIgnoringConditions)));
  // Declining here leaves the shuffle done.
  if (spirits.empty() || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) return;
  Card spirit = step::SelectOne(call.tp, HINTMSG_SPSUMMON, spirits);
  // Separates the summon from the shuffle, so the two do not count as simultaneous.
  Duel::BreakEffect();
  Duel::SpecialSummon(spirit, call.tp, kIgnoringConditions);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  // Both return effects share their categories and retop, and differ only in the target function
  // that decides whether they may activate.
  auto [mandatory, optional] = Spirit::AddProcedure(c, EVENT_SPSUMMON_SUCCESS);
  constexpr Category kReturn = CATEGORY_TOHAND | CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN;
  mandatory.SetCategory(kReturn).SetTarget(mandatory_rettg).SetOperation(retop);
  optional.SetCategory(kReturn).SetTarget(optional_rettg).SetOperation(retop);

  // The flags keep the Ritual-only condition in force while this card's effects are negated, and
  // stop another card from copying it.
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(aux::ritlimit)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(tdcon)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kRitualSpell, TOKEN_SHINOBIRD},
          .listed_card_types = {TYPE_SPIRIT}};
}

}  // namespace c25415052
