// Tribute this card: Special Summon 2 DARK Fiend Tokens. If it is banished from the hand or
// Graveyard: Special Summon 2 LIGHT Fairy Tuner Tokens. One of these per turn by name, and in that
// turn you can Special Summon only LIGHT or DARK Synchro Monsters from the Extra Deck.
#include "card_script.h"

namespace c30327674 {

// Summons two tokens by either of two routes, tributing the card or having it banished, with one
// set of functions serving both. Each route keeps its token's data in its effect's labels, which
// the cost, target and operation read back. The cost also limits Extra Deck summons for the whole
// turn: a counter looks back at those already made and a lock refuses later ones.
constexpr Passcode id = 30327674;
constexpr Passcode kFiendToken = id + 1;
constexpr Passcode kFairyToken = id + 2;
constexpr Attribute kLightOrDark = ATTRIBUTE_LIGHT | ATTRIBUTE_DARK;

// Each effect's labels describe its token.
static MonsterData token_of(Effect e) {
  // Slots are read by position, so both SetLabel lists below must keep this order, from the
  // token's code in slot 0 to its attribute in slot 7.
  return {e.GetLabel(0),           e.GetLabel<Archetype>(1),
          e.GetLabel<CardType>(2), e.GetLabel(3),
          e.GetLabel(4),           e.GetLabel(5),
          e.GetLabel<Race>(6),     e.GetLabel<Attribute>(7)};
}

static bool is_allowed(Card c) { return c.IsType(TYPE_SYNCHRO) && c.IsAttribute(kLightOrDark); }
static bool is_locked(Card c) { return c.IsLocation(LOCATION_EXTRA) && !is_allowed(c); }
// Judges a monster already summoned, so it asks where it was summoned from, while is_locked asks
// where the card is now.
static bool keeps_oath(Card c) { return !c.IsSummonLocation(LOCATION_EXTRA) || is_allowed(c); }

static bool lizfilter(Card c) {
  return !c.IsOriginalType(TYPE_SYNCHRO) || !c.IsAttribute(kLightOrDark);
}

static bool tkcost(const Call& call) {
  bool tributes = call.e.GetLabel() == kFiendToken;
  if (call.IsProbe()) {
    return Duel::GetCustomActivityCount(id, call.tp, ACTIVITY_SPSUMMON) == 0 &&
           (!tributes || Cost::SelfTribute(call));
  }
  if (tributes) Cost::SelfTribute(call);
  step::LockSpecialSummons(call, is_locked, aux::Stringid(id, 2), EFFECT_FLAG_OATH);
  aux::addTempLizardCheck(call.Handler(), call.tp, lizfilter);
  return true;
}

static bool tktg(const Call& call) {
  if (call.IsProbe()) {
    // Zones are counted as if this card had left. Tributed from a full row of five it frees one,
    // and 1 > 1 fails, so another zone must already be open.
    return Duel::GetMZoneCount(call.tp, call.Handler()) > 1 &&
           !Duel::IsPlayerAffectedByEffect(call.tp, CARD_BLUEEYES_SPIRIT) &&
           Duel::IsPlayerCanSpecialSummonMonster(call.tp, token_of(call.e));
  }
  Duel::SetOperationInfo(CATEGORY_TOKEN, {.count = 2});
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.count = 2, .player = call.tp});
  return true;
}

static void tkop(const Call& call) {
  MonsterData token = token_of(call.e);
  if (step::CanMakeTokens(call.tp, token, 2)) step::MakeTokens(call.tp, token.code, 2);
}

static bool tkcon(const Call& call) {
  return call.Handler().IsPreviousLocation(LOCATION_HAND | LOCATION_GRAVE);
}

static void initial_effect(Card c) {
  Action tokens = {
      .category = CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN, .target = tktg, .operation = tkop};

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetLabel({kFiendToken, 0, TYPES_TOKEN, 1000, 500, 2, RACE_FIEND, ATTRIBUTE_DARK})
      .SetCost(tkcost)
      .Does(tokens)
      .Register();

  // Shares its count limit id with the effect above, so using either spends both for the turn.
  OptionalTrigger(c, EVENT_REMOVE)
      .SetDescription(aux::Stringid(id, 1))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetLabel(
          {kFairyToken, 0, TYPES_TOKEN | TYPE_TUNER, 500, 1000, 2, RACE_FAIRY, ATTRIBUTE_LIGHT})
      .SetCondition(tkcon)
      .SetCost(tkcost)
      .Does(tokens)
      .Register();
  Duel::AddCustomActivityCounter(id, ACTIVITY_SPSUMMON, keeps_oath);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kFiendToken, kFairyToken}};
}

}  // namespace c30327674
